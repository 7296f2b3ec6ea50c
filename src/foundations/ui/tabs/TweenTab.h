#pragma once

#include "foundations/ui/layout/RectWidget.h"
#include "foundations/ui/tabs/TabComponent.h"

namespace ox
{

/// A tab of the lobby's bottom bar, which widens when it is selected.
class TweenTab : public RectWidget
{
public:
    Ref<TabComponent> tabComponent;
    /// The mark for new content.
    Ref<Node> notification;

    int index() const { return tabComponent->index; }
    void SetIndex(int index) { tabComponent->index = index; }
    bool opened() const { return _opened; }

    void Init(float selectedWidth, float normalWidth);
    void SetToggle(bool opened);
    void SetNewMark(bool shown);

    void Bind(Binder& bind) override;

private:
    bool _opened = false;
    Tween _tweener;
    float _selectedWidth = 0;
    float _normalWidth = 0;
};

} // namespace ox
