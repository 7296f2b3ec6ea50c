/*
 * Shows one elite setting and lets its buttons change it by one level at a time. The row keeps its
 * own level, asks the panel for the points that are left, and reports each change through the
 * callback.
 */
#include "services/elite/EliteItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "services/elite/ElitePanel.h"

namespace ox
{

void EliteItem::Set(ElitePanel& panel, int level, int maxLevel, int ratio, std::function<std::string(int)> descFormat,
                    Callback<int> callback)
{
    _panel = &panel;
    _level = level;
    _maxLevel = maxLevel;
    _ratio = ratio;
    _descFormat = std::move(descFormat);
    _callback = std::move(callback);
    Reload();
}

void EliteItem::Reload()
{
    descText->text = _descFormat ? _descFormat(_level) : "";
    ratioText->text = ToString(_level * _ratio);
    upButton->interactable = CanGoUp();
    downButton->interactable = _level > 0;
}

bool EliteItem::CanGoUp() const
{
    // With a ratio of 3 and 2 points left the level cannot rise, even below its maximum.
    return _level < _maxLevel && _panel->remainPoint() >= _ratio;
}

void EliteItem::OnClickUp()
{
    // The level changes before the callback runs, because the callback may reload this row.
    if (CanGoUp())
        _callback(++_level);
}

void EliteItem::OnClickDown()
{
    if (_level > 0)
        _callback(--_level);
}

void EliteItem::Bind(Binder& bind)
{
    bind.Field("descText", descText);
    bind.Field("ratioText", ratioText);
    bind.Field("upButton", upButton);
    bind.Field("downButton", downButton);
    bind.Handler("OnClickUp", &EliteItem::OnClickUp);
    bind.Handler("OnClickDown", &EliteItem::OnClickDown);
}

} // namespace ox
