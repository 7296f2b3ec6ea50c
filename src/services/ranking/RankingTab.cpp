/*
 * Shows the ranking of one theme and lets the player step through the themes. ShowRanking draws
 * what _fetchedMap holds, fetches the theme if it is absent, and draws again when the answer is
 * in. FetchRanking only fills the map, and ReloadRows only reads it for _currentTheme, so a draw
 * never waits for the server.
 */
#include "services/ranking/RankingTab.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/Themes.h"
#include "services/ranking/RankingItem.h"

namespace ox
{
namespace
{

constexpr const char* LastThemeKey = "LastRankingTab";
constexpr int NoRank = -1;

} // namespace

void RankingTab::Init()
{
    // The stored theme is brought into the range that exists now; with nothing stored it is 1.
    _currentTheme = Clamp(ZorvPrefs::GetInt(LastThemeKey, 1), 1, ResourceTheme::MAX_THEME());
    FetchAllAndInit();
}

void RankingTab::FetchAllAndInit()
{
    _fetchedMap.clear();
    Reload();
}

Task<> RankingTab::ShowRanking(int theme)
{
    _currentTheme = theme;
    ZorvPrefs::SetInt(LastThemeKey, theme);
    chapterNumText->text = Format("{0} {1}", L("Theme"), theme);
    chapterNameText->text = ThemeName(theme);
    // Draws before the fetch, so the rows of the theme just left don't linger under the new title.
    ReloadRows();
    if (_fetchedMap.contains(theme))
        co_return;

    co_await FetchRanking(theme);
    // The player may have moved on during the wait. If they went from theme 2 to 3, the late
    // answer for 2 is kept in the map but not drawn.
    if (theme == _currentTheme)
        ReloadRows();
}

Task<> RankingTab::FetchRanking(int theme)
{
    // After a run that won a place, the server's cache would not show it yet.
    const bool useCache = !std::exchange(GameManager::Get().fetchNonCachedRanking, false);
    // The exchange above has already lowered the flag, so a single fetch goes past the cache and
    // later ones use it again.
    const RankingResponseModel answer = co_await Scene_Lobby::Instance->WaitFor(RestAPI::GetRanking(theme, useCache));
    // A failed answer leaves no entry, so showing the theme again asks the server again.
    if (answer.isSuccess())
        _fetchedMap[theme] = answer;
}

void RankingTab::ReloadRows()
{
    const auto fetched = _fetchedMap.find(_currentTheme);
    const bool isKnown = fetched != _fetchedMap.end();
    const RankingResponseModel board = isKnown ? fetched->second : RankingResponseModel();
    // Without a place of their own, the player gets rank -1, which RankingItem shows as no record.
    const RankingData own = board.playerRank.value_or(RankingData{NoRank, GameManager::Get().data.model.name});

    const auto fillRow = [places = board.ranking, ownRank = own.rank](int index, Node& row) {
        const RankingData& place = places[index];
        row.Get<RankingItem>()->Set(place.rank, place.userName, place.score, place.rank == ownRank);
    };
    tableView->Initialize(static_cast<int>(board.ranking.size()), {this, fillRow});
    tableView->ScrollsToTop();
    // The note needs an answer that is empty; while the answer is pending or has failed, it stays
    // hidden.
    emptyNote->SetActive(isKnown && board.ranking.empty());

    myRankingItem->SetActive(isKnown);
    myRankingItem->Set(own.rank, own.userName, own.score, true);
}

void RankingTab::OnClickLeft()
{
    // Wraps round: with 5 themes, left of 1 is 5, and right of 5 is 1.
    ShowRanking(_currentTheme > 1 ? _currentTheme - 1 : ResourceTheme::MAX_THEME());
}

void RankingTab::OnClickRight()
{
    ShowRanking(_currentTheme < ResourceTheme::MAX_THEME() ? _currentTheme + 1 : 1);
}

void RankingTab::Bind(Binder& bind)
{
    bind.Field("chapterNumText", chapterNumText);
    bind.Field("chapterNameText", chapterNameText);
    bind.Field("tableView", tableView);
    bind.Field("myRankingItem", myRankingItem);
    bind.Field("emptyNote", emptyNote);
    bind.Handler("OnClickLeft", &RankingTab::OnClickLeft);
    bind.Handler("OnClickRight", &RankingTab::OnClickRight);
}

} // namespace ox
