/*
 * Lists the themes, enables those the player may enter and hands the one clicked to a callback.
 * The rows are refreshed on each `Show`, before the window opens, so a newly cleared theme unlocks
 * the next.
 */
#include "lobby/home/SelectThemePanel.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/displays/Conditional.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/Themes.h"

namespace ox
{

namespace
{

void ShowTheme(Button& button, int theme)
{
    const Node& row = button.node();
    // With theme 3 as the best cleared, 1 to 4 can be chosen; with 0, only 1.
    button.interactable = GameManager::Get().data.bestClearedTheme >= theme - 1;
    row.Get<ConditionalRoot>()->SetValue(button.interactable);
    row.Find("Num")->Get<Text>()->text = Format("{0} {1}", L("Theme"), theme);
    row.Find("Name")->Get<Text>()->text = ThemeName(theme);
}

} // namespace

void SelectThemePanel::Show(Callback<int> callback)
{
    _callback = std::move(callback);
    for (int i = 0; i < std::ssize(themeButtons); ++i)
        ShowTheme(*themeButtons[i], i + 1);
    Scene_Lobby::Instance->OpenWindow(*this);
}

void SelectThemePanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
}

void SelectThemePanel::OnClickTheme(int id)
{
    // The choice is passed on before the window closes.
    _callback(id);
    Hide();
}

void SelectThemePanel::Bind(Binder& bind)
{
    bind.Field("themeButtons", themeButtons);
    bind.Handler("Hide", &SelectThemePanel::Hide);
    bind.Handler("OnClickTheme", &SelectThemePanel::OnClickTheme);
}

} // namespace ox
