#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Pointer.h"
#include "foundations/ui/layout/RectWidget.h"

namespace ox
{

/// Turns the horizontal scroll view on its node into a pager: a released drag eases to a page.
class ScrollSnap : public RectWidget, public IDragHandler
{
public:
    /// The strip that moves. Its children are the pages.
    Ref<Node> content;
    /// From one page to the next, in canvas units.
    int snapWidth = 50;
    /// How far, in pages, the end of a drag is pushed on before it is rounded to a page.
    float snappingPoint = 0.5f;

    int index() const { return _index; }
    /// Widens the strip so that every page can be reached.
    void Reload();
    /// Told the page chosen at the end of a drag.
    void SetCallback(Callback<int> callback) { _callback = std::move(callback); }
    /// Told the page under the view in every frame of a drag.
    void SetScrollCallback(Callback<int> callback) { _scrollCallback = std::move(callback); }
    /// Eases to a page after a moment, without telling anybody.
    void SetIndex(int index);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

protected:
    void Start() override { Reload(); }
    void Update() override;

private:
    float PositionInPages() const;
    int NearestPage(float pages) const;
    void MoveTo(int page);
    void EaseTowardsPage();

    Callback<int> _callback;
    Callback<int> _scrollCallback;
    bool _dragging = false;
    bool _moving = false;
    int _index = 0;
};

} // namespace ox
