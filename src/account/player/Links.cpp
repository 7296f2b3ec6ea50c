/*
 * Opens web pages by short name: `Open("terms")` looks up the build setting "links.terms".
 */
#include "account/player/Links.h"

#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"

namespace ox::Links
{

void Open(std::string_view page)
{
    if (const std::string address = BuildSettings::GetString(std::string("links.").append(page)); !address.empty())
        Application::OpenURL(address);
}

void OpenStorePage()
{
    const std::string platform = Application::platform();
    // Whatever is neither iOS nor Android gets the web page.
    Open(platform == "IPhonePlayer" ? "storeIos" : platform == "Android" ? "storeAndroid" : "storeWeb");
}

} // namespace ox::Links
