#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/windows/PopupManager.h"

namespace ox
{

/// Announces that a theme can now be played as an elite challenge, that the next chapter is open, or both.
class NewChapterPanel : public Component, public IClosable
{
public:
    struct Banner
    {
        Ref<Node> root;
        Ref<Image> effect;
        Ref<Text> text;
        /// Told the theme.
        Ref<ConditionalImage> icon;
    };

    Banner newChallenge;
    Banner newChapter;
    Ref<CanvasGroup> confirmButton;

    /// Takes two themes; one below 1 is not announced.
    void Show(int challenge, int chapter);
    void Hide();
    void Close() override { Hide(); }

    void Bind(Binder& bind) override;
};

} // namespace ox
