/*
 * Takes pictures of the service windows in each language and once on a tall screen, with an
 * account and a ranking full of wide texts. LookAtAll shows the lobby anew, opens one window after
 * another and names each picture after the window and the variant.
 */
#include "engine/core/JsonRecord.h"
#include "engine/graphics/Screen.h"
#include "support/game/LobbyFixture.h"

namespace ox
{
namespace
{

/// A player with something of every kind in each list, and names as wide as they come.
void FillAccount(server::Account& account)
{
    const DateTime now = DateTime::Now();
    account.name = account.fortrelName = "WWWWWWWWWW";
    account.hasFreeRename = false;
    account.cash = 500;
    account.winCount = 128;
    account.bestClearedTheme = 3;
    account.eliteRecord = {10, 10, 0};
    account.cards.push_back({10070, 9});
    account.missionKeyStack = 4;
    // A daily mission that is complete, one with half an hour of its 48 left, and two without a
    // time of creation.
    account.missions = {{7, 5, false, now}, {2, 12, false, now - TimeSpan::FromHours(47.5)}, {1010, 5}, {1020, 3}};
    account.SendPost({.rewardType = "UnitExp", .rewardAmount = 20, .untilAt = now + TimeSpan::FromHours(23.9)});
    account.SendPost({.rewardType = "Key", .rewardId = 302, .rewardAmount = 1});
    account.SendPost({.rewardType = "Heart", .rewardAmount = 10, .untilAt = now + TimeSpan::FromMinutes(59)});
    account.SendPost({.rewardType = "Cash", .rewardAmount = 10000});
}

std::string FullRanking()
{
    RankingResponseModel answer;
    answer.code = ResponseCode::Success;
    const std::array names{"WWWWWWWWWW", "가나다라마바사아자차", "Tester", "さくら", "Ada"};
    // Scores fall as ranks rise: 1234567 for the first, 617283 for the second. Names repeat every
    // five rows, so rank 2 is Tester, who is also given as the player.
    for (int rank = 1; rank <= 100; ++rank)
        answer.ranking.push_back({rank, names[rank % names.size()], 1234567 / rank});
    answer.playerRank = answer.ranking[1];
    return ToJson(answer);
}

class ServiceWindows : public LobbyFixture
{
protected:
    void LookAtAll(const std::string& variant)
    {
        const auto open = [&](const char* button, const std::string& name) {
            player.Tap(button);
            RunFor(0.8f);
            CheckScreen(name + "-" + variant);
        };
        // Goes back after the picture, so that the next button can be reached.
        const auto visit = [&](const char* button, const std::string& name) {
            open(button, name);
            player.Back();
        };

        ShowLobby();
        visit("MissionButton", "missions");
        visit("ProfileButton", "profile");
        visit("PostButton", "post");
        // Left open, because the windows that follow are reached from it. Each goes back to it,
        // and Close ends it.
        open("SettingsButton", "settings");
        visit("SettingsBox/Language", "languages");
        visit("ShowCredits", "credits");
        visit("SettingsBox/Rename", "rename");
        player.Tap("Delete");
        visit("Popup/Yes", "delete");
        player.Tap("SettingsBox/Close");

        ScriptedPeer peer;
        peer.Answer("/game/ranking", FullRanking());
        // Nothing has to close the tab, since the next round starts by showing the lobby.
        open("ArchiveTab", "ranking");
    }
};

TEST_F(ServiceWindows, EveryTextFitsInEveryLanguageAndOnATallScreen)
{
    LogIn({.edit = FillAccount});
    for (const Localizer::Locale locale : Localizer::LOCALES)
    {
        // Set before the lobby is shown, so that its windows are built in that language.
        SetLocale(locale);
        LookAtAll(Localizer::NameOf(locale));
    }
    Screen::SetPixelSize({1080, 2400});
    // The language is still the last one from the loop.
    LookAtAll("tall");
}

} // namespace
} // namespace ox
