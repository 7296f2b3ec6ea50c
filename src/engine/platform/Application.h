#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The program as the operating system sees it.
namespace ox::Application
{
/// "1.0.0"
std::string version();
/// The name of the running platform: "Linux".
std::string platform();
/// The kind of machine, without anything that identifies it.
std::string deviceModel();

/// The game's folder within the user's data folder.
std::string DefaultDataDir();
/// Where this run keeps its files; empty when it keeps none.
const std::string& dataDir();
void SetDataDir(std::string folder);

/// Ends the program after the current frame. A failing status is not replaced by a later call.
void Quit(int status = 0);
bool quitRequested();
int exitStatus();
/// From now on SIGTERM and SIGINT ask for a quit with status 0.
void QuitOnSignals();

/// Opens an address with the program that the system has for it. Text that is not an address is refused.
void OpenURL(std::string_view address);
/// What OpenURL was given, in order.
const std::vector<std::string>& openedAddresses();
/// Lets OpenURL and SetKeepAwake reach the desktop. Off by default, so that a test never starts a browser.
void ConnectToDesktop();

/// Leaves the link that opened the program for its receiver.
void SetDeepLink(std::string link);
/// The waiting link, once.
std::optional<std::string> TakeDeepLink();

/// Keeps the screen from going to sleep.
void SetKeepAwake(bool keepAwake);
/// The most frames a second; 60 at first.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
} // namespace ox::Application
