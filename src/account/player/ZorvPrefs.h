#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the game remembers on this device. With `applyPrefix` a key belongs to the account that logged in last,
/// without it to the device. A change goes to disk after its frame, and before any request that may change what the
/// server holds leaves.
namespace ox::ZorvPrefs
{

/// Empty until the first login.
std::string& keyPrefix();
std::string ToPrefixedKey(std::string_view key);

/// The default also stands in for a text that is no number.
int GetInt(std::string_view key, int defaultValue = -1, bool applyPrefix = true);
float GetFloat(std::string_view key, float defaultValue = -1, bool applyPrefix = true);
std::string GetString(std::string_view key, std::string_view defaultValue = "", bool applyPrefix = true);
/// Tells a key that is absent from one that is empty.
std::optional<std::string> FindString(std::string_view key, bool applyPrefix = true);

void SetInt(std::string_view key, int value, bool applyPrefix = true);
void SetFloat(std::string_view key, float value, bool applyPrefix = true);
void SetString(std::string_view key, std::string value, bool applyPrefix = true);

bool HasKey(std::string_view key, bool applyPrefix = true);
void DeleteKey(std::string_view key, bool applyPrefix = true);
/// Every key of the account that logged in last.
void DeleteAccountKeys();
/// Of every account, and of the device.
void DeleteAll();
/// Returns once every change is on disk.
void Save();

} // namespace ox::ZorvPrefs

/// The keys that more than one part of the game uses.
namespace ox::PrefKey
{
// Of the device.
inline constexpr const char* LastLoginId = "lastLoginId";
/// The `Constants::AccountType` of that id.
inline constexpr const char* LastLoginType = "lastLoginType";
inline constexpr const char* AccessToken = "accessToken";
inline constexpr const char* AgreeTerm = "AgreeTerm";
inline constexpr const char* InspectionText = "InspectionText";

// Of an account.
inline constexpr const char* InGameTutorial = "InGameTutorial";
inline constexpr const char* LobbyTutorial = "LobbyTutorial";
inline constexpr const char* BestPlayedTheme = "BestPlayedTheme";
inline constexpr const char* SavedGameData = "SavedGameData";
inline constexpr const char* LastGameCompleteRequest = "LastGameCompleteRequest";
/// The key that the report above went out with.
inline constexpr const char* LastGameCompleteKey = "LastGameCompleteKey";
inline constexpr const char* LastMissionCount = "LastMissionCount";
inline constexpr const char* ShopData = "ShopData";
/// The six building levels that were spent on this device and may not have reached the server, as "1,0,5,0,0,0".
inline constexpr const char* UnsavedBuildingLevels = "UnsavedBuildingLevels";
} // namespace ox::PrefKey
