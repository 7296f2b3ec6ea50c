#pragma once

#include "account/wire/Responses.h"
#include "engine/core/Task.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/scrolling/UITableView.h"

#include <map>

namespace ox
{

class RankingItem;

/// The ranking of one theme at a time, with the player's own place pinned below it. Each theme is fetched once in a
/// visit to the lobby.
class RankingTab : public Component
{
public:
    Ref<Text> chapterNumText;
    Ref<Text> chapterNameText;
    Ref<UITableView> tableView;
    Ref<RankingItem> myRankingItem;
    /// Shown over a ranking that nobody has entered yet.
    Ref<Node> emptyNote;

    /// Shows the theme that the player looked at last.
    void Init();
    /// Forgets what was fetched, and shows the current theme.
    void FetchAllAndInit();
    void Reload() { ShowRanking(_currentTheme); }

    Task<> ShowRanking(int theme);
    /// Keeps a successful answer, without showing it.
    Task<> FetchRanking(int theme);

    void OnClickLeft();
    void OnClickRight();

    void Bind(Binder& bind) override;

private:
    /// Draws what is known of the current theme, which may be nothing.
    void ReloadRows();

    std::map<int, RankingResponseModel> _fetchedMap;
    int _currentTheme = 1;
};

} // namespace ox
