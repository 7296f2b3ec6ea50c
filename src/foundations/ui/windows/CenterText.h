#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/layout/RectWidget.h"

#include <optional>
#include <string>

namespace ox
{

class Border;
class ImageTextPair;
class ResourceItem;

/// The toast: a box that opens with a short text and closes by itself. A new toast cuts the last one off.
class CenterText : public RectWidget
{
public:
    Ref<CanvasGroup> canvasGroup;
    /// Takes the text when there is no pair.
    Ref<Text> content;
    /// For `ShowItem`.
    Ref<Image> iconImage;
    Ref<ImageTextPair> imageTextPair;
    /// Fits the box around the pair.
    Ref<Border> border;
    /// The height to which the box opens.
    float boxHeight = 100;

    /// Opens after `delay` seconds and stays for `remain`.
    void Show(std::string text, float delay = 0, float remain = 1);
    /// Drops into place instead of growing.
    void ShowFloating(std::string text, float delay = 0, float remain = 2);
    /// Announces an item with its icon, which then stays for later toasts of this box.
    void ShowItem(const ResourceItem& item, float delay, float remain);
    void ShowGold(int gold);
    void Hide() { SetActive(false); }

    void Bind(Binder& bind) override;

private:
    void SetText(std::string text);
    Sequence Restart(float delay);
    void FadeInAndOut(Sequence timeline, const Tween& opening, float remain, const Tween& closing);

    Tween _sequence;
    /// Where a floating toast comes to rest.
    std::optional<Vec2> _originPos;
};

} // namespace ox
