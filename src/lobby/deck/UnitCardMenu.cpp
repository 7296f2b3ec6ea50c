/*
 * Shows a set of labels at a point and reports which one was pressed, closing itself on a choice
 * or on a press elsewhere.
 */
#include "lobby/deck/UnitCardMenu.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Nodes.h"

namespace ox
{

void UnitCardMenu::Show(float x, float y, const std::vector<std::string>& texts, Callback<int> callback)
{
    _callback = std::move(callback);
    for (int i = 0; i < std::ssize(menuTexts); ++i)
        menuTexts[i]->text = Utility::At(texts, i);
    SetActive(true);
    node().SetAsLastSibling();
    node().SetPosition(Vec2(x, y));
}

void UnitCardMenu::OnClickMenu(int idx)
{
    // The callback runs before the menu closes, so showing this menu again from inside it would
    // not last.
    _callback(idx);
    SetActive(false);
}

void UnitCardMenu::Update()
{
    if (Input::PointerWentDown() && !Utility::IsPointerOverChildOf(node()))
        SetActive(false);
}

void UnitCardMenu::Bind(Binder& bind)
{
    bind.Field("menuTexts", menuTexts);
    bind.Handler("OnClickMenu", &UnitCardMenu::OnClickMenu);
}

} // namespace ox
