/*
 * Plays a label once: Show fills and places it, then starts a sequence that waits, fades and lifts
 * it, and destroys the node. Each instance therefore serves a single showing.
 */
#include "foundations/ui/displays/InstantText.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"

namespace ox
{

namespace
{

constexpr float StaySeconds = 0.6f;
constexpr float FadeSeconds = 0.5f;
constexpr float RiseUnits = 10;

} // namespace

void InstantText::Show(Vec2 position, std::string content)
{
    text->text = std::move(content);
    text->color = Color::White();
    text->outlineColor = Color::Black();
    SetActive(true);
    rectTransform().SetLocalPosition(Vec3(position, 0));

    // What is joined runs together with the fade appended before it, so text, outline and rise
    // share the time from 0.6 to 1.1 seconds.
    Sequence(this)
        .AppendInterval(StaySeconds)
        .Append(Tweens::Fade(*text, 0, FadeSeconds))
        .Join(Tween::To(text, text->outlineColor.a, 0, FadeSeconds))
        .Join(Tweens::MoveLocalY(rectTransform(), position.y + RiseUnits, FadeSeconds))
        .AppendCallback([this] { node().Destroy(); });
}

void InstantText::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("text", text);
}

} // namespace ox
