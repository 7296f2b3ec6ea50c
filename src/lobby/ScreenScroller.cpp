/*
 * Pages the lobby's screens sideways and decides which one a drag has chosen. A finished drag only
 * reports its choice through the callback; the owner must answer with SetScreen, which slides the
 * content into place. All panels are active during a drag or slide, and only the current one once
 * the pager has settled.
 */
#include "lobby/ScreenScroller.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

namespace
{

// Not derived from the number of screens, so check it when that changes.
constexpr float ContentWidth = 5250;
constexpr float SettleSeconds = 0.3f;
// Added to SettleSeconds for each page crossed: two pages take 0.5 seconds, and sliding back to
// the same screen 0.3.
constexpr float SecondsPerPage = 0.1f;
/// A drag shorter than this is a flick, which needs only a part of the distance.
constexpr float FlickSeconds = 0.5f;
constexpr float FlickAdvantage = 3;

} // namespace

// Every panel is initialised and placed before SetScreen, which at once tells each whether it is
// shown.
void ScreenScroller::Init(Callback<int> callback)
{
    _callback = std::move(callback);
    for (int i = 0; i < screenCount(); ++i)
    {
        lobbyPanels[i]->Init();
        lobbyPanels[i]->rectTransform().anchoredPosition = {GetPosition(i), 0};
    }
    scrollRect->content->sizeDelta.x = ContentWidth;
    scrollRect->onBeginDrag = {this, [this](const PointerEvent& event) { OnBeginDrag(event); }};
    scrollRect->onEndDrag = {this, [this](const PointerEvent& event) { OnEndDrag(event); }};
    SetScreen(startScreen, true);
}

void ScreenScroller::SetScreen(int idx, bool force)
{
    // Counted before _currentScreen is overwritten.
    const int pages = std::abs(_currentScreen - ClampToScreens(idx));
    _currentScreen = ClampToScreens(idx);
    const float target = -GetPosition(_currentScreen);
    // A slide left running would pull towards the old target.
    _screenTween.Kill();

    if (force)
    {
        scrollRect->content->anchoredPosition.x = target;
        HideInactiveScreens();
        return;
    }

    ShowAllScreens();
    if (pages != 0)
        lobbyPanels[_currentScreen]->OnPanelSetStart();
    _screenTween = Tweens::MoveAnchoredX(*scrollRect->content, target, SettleSeconds + SecondsPerPage * pages)
                       .OnComplete(this, [this] { HideInactiveScreens(); });
}

// Centres the row on zero: of five screens, the first lies at -2 page steps, the third at 0 and
// the last at 2.
float ScreenScroller::GetPosition(int idx) const
{
    return PageStep * (idx + (1 - screenCount()) * 0.5f);
}

float ScreenScroller::GetCamPosition(int idx) const
{
    return cameraMoveOffset * (idx + (screenCount() - 1) * 0.5f);
}

void ScreenScroller::LateUpdate()
{
    // Each page scrolled moves the background by cameraMoveOffset.
    background->anchoredPosition.x = scrollRect->content->anchoredPosition.x / PageStep * cameraMoveOffset;
}

void ScreenScroller::OnBeginDrag(const PointerEvent& event)
{
    _screenTween.Kill();
    ShowAllScreens();
    _dragStartPos = event.position;
    _dragStartTime = Time::time();
    _dragStarted = true;
}

void ScreenScroller::OnEndDrag(const PointerEvent& event)
{
    // Cleared before the callback, as HideInactiveScreens does nothing while a drag is on.
    _dragStarted = false;
    _callback(ScreenChosenByDrag(event.position.x));
}

int ScreenScroller::ScreenChosenByDrag(float pointerX) const
{
    // With five screens, content at -1.6 page steps rounds to 2, and adding 5 / 2 = 2 gives screen
    // 4.
    const int pagesFromMiddle = RoundToInt(-scrollRect->content->anchoredPosition.x / PageStep);
    const int nearest = ClampToScreens(pagesFromMiddle + screenCount() / 2);
    if (nearest != _currentScreen)
        return nearest;

    const float moved = pointerX - _dragStartPos.x;
    const bool isFlick = Time::time() - _dragStartTime < FlickSeconds;
    // With a threshold of 90, a slow drag must exceed 90 and a flick only 30.
    if (std::abs(moved) <= (isFlick ? dragDetectThreshold / FlickAdvantage : dragDetectThreshold))
        return _currentScreen;

    // Rounding up makes even 0.4 of a page turn one. Moving left leads to a higher index.
    const int pages = CeilToInt(std::abs(moved) / PageStep);
    return ClampToScreens(moved < 0 ? _currentScreen + pages : _currentScreen - pages);
}

// Needs at least one screen, or the upper bound falls below the lower.
int ScreenScroller::ClampToScreens(int idx) const
{
    return std::clamp(idx, 0, screenCount() - 1);
}

void ScreenScroller::ShowAllScreens()
{
    for (const auto& panel : lobbyPanels)
        panel->SetActive(true);
}

void ScreenScroller::HideInactiveScreens()
{
    if (_dragStarted)
        return;

    // Panels are told at every settling, even if the screen has not changed.
    for (int i = 0; i < screenCount(); ++i)
    {
        lobbyPanels[i]->SetActive(i == _currentScreen);
        if (i == _currentScreen)
            lobbyPanels[i]->OnPanelEnabled();
        else
            lobbyPanels[i]->OnPanelDisabled();
    }
}

void ScreenScroller::Bind(Binder& bind)
{
    // The order of this list is the screen index, and must match the tabs.
    bind.Field("lobbyPanels", lobbyPanels);
    bind.Field("background", background);
    bind.Field("scrollRect", scrollRect);
    bind.Field("dragDetectThreshold", dragDetectThreshold);
    bind.Field("startScreen", startScreen);
}

} // namespace ox
