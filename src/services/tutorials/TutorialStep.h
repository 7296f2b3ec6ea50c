#pragma once

#include "battle/board/view/TouchListener.h"
#include "engine/core/Callback.h"
#include "services/tutorials/Gesture.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ox
{

class Button;

/// One page of a tutorial: a text, perhaps a spotlight, and the one trigger that makes its script go on.
/// The script sets the trigger; it is armed while the page is active.
class TutorialStep : public Component, public TouchListener
{
public:
    enum class TriggerType
    {
        Click,
        Delay,
        CameraMove,
        Condition,
    };

    /// The hole in the spotlight. A page without one has no spotlight.
    Ref<Button> focus;
    /// What the hole follows, on any canvas or in the world. All but the first count only while they are active.
    std::vector<Ref<Node>> spots;
    /// How far the hole reaches beyond its spots, in canvas units.
    Vec2 spotMargin{0};
    /// The real button that a tap on `focus` operates.
    Ref<Button> target;
    /// Takes the taps of a tap page that has no `target`, anywhere on the screen.
    Ref<Button> tapArea;
    /// Appears when a delay has passed. Without it, a delay page goes on by itself.
    Ref<Button> nextButton;
    /// The pieces of the world, heroes with their bars, that the hole shows whole or not at all.
    std::function<std::vector<Ref<Node>>()> pieces;
    /// Tells the player's next move while a condition is awaited.
    std::function<Gesture()> hint;

    TriggerType triggerType() const { return _triggerType; }
    /// The move that would bring the page on; empty when it only wants to be read.
    Gesture gesture() const;

    void SetClick(Callback<> callback, int count = 1);
    /// In seconds of game time from each activation.
    void SetDelay(float time, Callback<> callback);
    /// Fires when the player lets go of the battle camera.
    void SetCameraMove(Callback<> callback);
    /// Fires in every frame in which the check holds.
    void SetCondition(std::function<bool()> check, Callback<> callback);

    /// Taps count from now until the page is left. Before, the player cannot see what they would answer.
    void BeginListening() { _isListening = true; }
    /// Lays `focus` over the spots as they stand now, and over the pieces that its edges would cut.
    void FollowSpots();
    /// Lays `focus` over that box of the screen, in screen points, and leaves it there: the page follows no spots.
    void PlaceFocus(Rect screenBox);
    /// Lays `focus` about `centre` and leaves it there. It holds `shows`, reaching `spotMargin` beyond it, and as much
    /// further, alike on both sides, as it takes for neither its edge nor the frame drawn around it to run across a
    /// line of the texts or an icon, pill or row of `view`, nor across one of its `pieces`; a hole that stops short of
    /// such a thing leaves its frame room, on the screen too. A thing that reaches past both edges of one axis is a
    /// band of which the hole shows a part. In screen points.
    void PlaceFocusAbout(Vec2 centre, Rect shows, const Node& view);
    /// What the hole was last laid over before it grew: its spots, or the box that the script gave. In screen points.
    Rect focused() const { return _focused; }
    /// The point about which the script laid the hole; none while it follows spots.
    std::optional<Vec2> fixedCentre() const { return _fixedCentre; }

    void OnClick();
    void OnClickNext();
    void OnTouch(TouchPhase phase, Vec2 position, int touchId) override;
    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool AwaitsTap() const { return _triggerType == TriggerType::Click && _count > 0 && _isListening; }
    void EndDelay();
    void ForwardPointer();
    /// `screenBox` is in screen points; the hole reaches `spotMargin` beyond it.
    void Cover(Rect screenBox);
    /// `box` is in the space of the hole's parent.
    void LayFocus(Rect box);
    void KeepFrameOnScreen();
    /// How far the frame reaches outside the hole, in the space of the hole's parent.
    Vec2 FrameReach();
    std::vector<Ref<Node>> Pieces() const;

    TriggerType _triggerType = TriggerType::Click;
    Callback<> _callback;
    /// The taps still needed.
    int _count = 0;
    float _time = -1;
    std::function<bool()> _check;

    /// Ends when the page is left, and its timer with it.
    Lifetime _showing;
    bool _isListening = false;
    bool _awaitsNext = false;
    Rect _focused;
    std::optional<Vec2> _fixedCentre;
    /// The frame's parts as they were laid out around the hole, offsets from its corners.
    std::vector<std::pair<Vec2, Vec2>> _frameOffsets;
};

} // namespace ox
