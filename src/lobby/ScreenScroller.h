#pragma once

#include "engine/animation/Tween.h"
#include "foundations/ui/scrolling/ScrollRectEx.h"
#include "lobby/BaseLobbyPanel.h"

#include <vector>

namespace ox
{

/// The pager: the lobby's screens side by side. At rest only the current one is active.
class ScreenScroller : public Component
{
public:
    /// How far the backdrop travels for one page, in world units.
    static constexpr float cameraMoveOffset = 663;
    /// From one screen to the next, in canvas units, however wide the canvas is.
    static constexpr float PageStep = 1015;

    /// In the order of the tabs.
    std::vector<Ref<BaseLobbyPanel>> lobbyPanels;
    Ref<Node> background;
    Ref<ScrollRectEx> scrollRect;
    /// How far a slow drag must go to turn the page, in canvas units.
    float dragDetectThreshold = 200;
    int startScreen = LobbyScreen::Home;

    int screenCount() const { return static_cast<int>(lobbyPanels.size()); }
    int currentScreen() const { return _currentScreen; }

    /// Sets up every screen and shows the first. `callback` is told the screen that a drag chose.
    void Init(Callback<int> callback);
    /// Slides to a screen, or jumps with `force`. Others go through the tab bar, so that the two agree.
    void SetScreen(int idx, bool force);
    /// Where a screen stands in the content.
    float GetPosition(int idx) const;
    float GetCamPosition(int idx) const;

    void Bind(Binder& bind) override;

protected:
    void LateUpdate() override;

private:
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    int ScreenChosenByDrag(float pointerX) const;
    int ClampToScreens(int idx) const;
    void ShowAllScreens();
    void HideInactiveScreens();

    int _currentScreen = LobbyScreen::Home;
    Tween _screenTween;
    Vec2 _dragStartPos{0};
    double _dragStartTime = 0;
    bool _dragStarted = false;
    Callback<int> _callback;
};

} // namespace ox
