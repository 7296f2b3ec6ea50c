#pragma once

#include "engine/graphics/Canvas.h"

namespace ox
{

/// The screens' places in the pager and in the tab bar.
namespace LobbyScreen
{
inline constexpr int Shop = 0;
inline constexpr int Deck = 1;
inline constexpr int Home = 2;
inline constexpr int Buildings = 3;
inline constexpr int Archive = 4;
} // namespace LobbyScreen

/// A screen of the lobby, as the pager sees it. An override calls the base first.
class BaseLobbyPanel : public Component
{
public:
    Ref<CanvasGroup> canvasGroup;
    /// It is the current screen.
    bool panelActivated = false;
    /// The pager has set out for it.
    bool panelSetStarted = false;

    Node& rectTransform() const { return node(); }

    /// At the lobby's set-up, and again after a change of language.
    virtual void Init() {}
    /// Each time the pager comes to rest on this screen, even if it was here before.
    virtual void OnPanelEnabled() { panelActivated = true; }
    /// Each time the pager comes to rest on another screen.
    virtual void OnPanelDisabled();
    virtual void OnPanelSetStart() { panelSetStarted = true; }
    virtual void OnScreenDragStart() {}
    virtual void OnScreenDragEnd() {}

    void Bind(Binder& bind) override;

protected:
    /// False while a developer plays offline.
    static bool HasServer();
    /// Fades the screen in, unless it is fully there already.
    void FadeIn(float delaySeconds = 0);
};

} // namespace ox
