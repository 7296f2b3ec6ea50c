/*
 * Show sizes the balloon for the whole text, then runs one sequence: pop, settle, type, wait,
 * Hide. Hide shrinks it, deactivates it and runs the callback. Both keep their animation in
 * `_motion` and kill the previous one first, so the latest call wins.
 */
#include "battle/board/view/SayBalloon.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "foundations/ui/displays/TypeTextComponent.h"

namespace ox
{
namespace
{

constexpr float PopScale = 1.1f;
constexpr float PopSeconds = 0.2f;
constexpr float SettleSeconds = 0.05f;
// Counts from the start of the typing, not from its end.
constexpr float StaySeconds = 3;

} // namespace

void SayBalloon::Show(std::string text, Callback<> callback)
{
    _motion.Kill();
    _callback = std::move(callback);
    SetActive(true);
    node().localScale = Vec2(0);
    FitTo(text);

    _motion = Sequence(this)
                  .Append(Tweens::Scale(node(), PopScale, PopSeconds))
                  .Append(Tweens::Scale(node(), 1, SettleSeconds))
                  .AppendCallback([this, text] { TypeTextComponentUtility::TypeText(*content, text); })
                  .AppendInterval(StaySeconds)
                  .OnComplete(this, [this] { Hide(); });
}

void SayBalloon::Hide()
{
    _motion.Kill();
    _motion = Tweens::Scale(node(), 0, PopSeconds).OnComplete(this, [this] {
        SetActive(false);
        _callback();
    });
}

void SayBalloon::Bind(Binder& bind)
{
    bind.Field("content", content);
    bind.Optional("box", box);
}

/// Makes room for the whole text, and leaves the label empty for the typing.
void SayBalloon::FitTo(const std::string& text)
{
    // Typing still under way would write into the label while it is measured.
    TypeTextComponentUtility::SkipTypeText(*content);
    content->text = text;
    Node& label = content->node();
    const Vec2 size(content->preferredWidth(), label.size().y);
    content->text.clear();

    // Needs the label's old size, so it precedes SetSize: box 140, label 100, text 160 give a box
    // of 200.
    if (box)
        box->SetSize(box->size() + size - label.size());
    label.SetSize(size);
}

} // namespace ox
