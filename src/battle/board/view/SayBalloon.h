#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <string>

namespace ox
{

class Text;

/// A speech balloon that pops up, types its text and closes by itself.
class SayBalloon : public Component
{
public:
    Ref<Text> content;
    /// The frame around the text, if it has one: it keeps its margin as the text's width changes.
    Ref<Node> box;

    /// `callback` runs when it has closed.
    void Show(std::string text, Callback<> callback = {});
    void Hide();

    void Bind(Binder& bind) override;

private:
    void FitTo(const std::string& text);

    /// Opening with the wait for the hide, or closing.
    Tween _motion;
    Callback<> _callback;
};

} // namespace ox
