/*
 * Fits one rectangle around an icon and a label. A change of the main picture, the text or the gap
 * ends in Resize, which measures both parts anew and writes the size of the widget's rectangle.
 * The other images take no part in that measurement.
 */
#include "foundations/ui/displays/ImageTextPair.h"

#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Rects.h"

#include <algorithm>

namespace ox
{

void ImageTextPair::Set(Picture sprite, std::string content, bool makeOriginSize)
{
    text->text = std::move(content);
    // SetSprite resizes, so the new text has to be in place before it.
    SetSprite(sprite, makeOriginSize);
}

void ImageTextPair::SetSprite(Picture sprite, bool makeOriginSize)
{
    image->sprite = sprite;
    if (makeOriginSize)
        Utility::MakeOriginSize(*image);
    Resize();
}

void ImageTextPair::SetText(std::string content)
{
    text->text = std::move(content);
    Resize();
}

void ImageTextPair::SetSpace(float width)
{
    widthSpace = width;
    Resize();
}

void ImageTextPair::SetOtherSprite(int index, Picture sprite, float offsetY)
{
    Image* other = GetOtherSprite(index);
    if (!other)
        return;

    other->sprite = sprite;
    other->node().anchoredPosition.y = offsetY;
    Utility::MakeOriginSize(*other);
}

Image* ImageTextPair::GetOtherSprite(int index) const
{
    return Utility::At(otherImages, index).Get();
}

void ImageTextPair::Resize()
{
    if (!image || !text)
        return;

    const Node& icon = image->node();
    Vec2& size = rectTransform().sizeDelta;
    // With a space of 10, an icon 40 wide at scale 0.5 and a text 100 wide at scale 1, the width
    // is 10 + 20 + 100 = 130.
    size.x = widthSpace + icon.size().x * icon.localScale.x + text->preferredWidth() * text->node().localScale.x;
    size.y = std::max(icon.size().y, text->preferredHeight());
}

void ImageTextPair::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Optional("image", image);
    bind.Optional("text", text);
    bind.Field("widthSpace", widthSpace);
    bind.Field("otherImages", otherImages);
}

} // namespace ox
