#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/layout/RectWidget.h"

#include <string>
#include <vector>

namespace ox
{

/// An icon and a text side by side, in a rectangle that fits the two.
class ImageTextPair : public RectWidget
{
public:
    Ref<Image> image;
    Ref<Text> text;
    /// Added to the width.
    float widthSpace = 0;
    std::vector<Ref<Image>> otherImages;

    /// With `makeOriginSize` the icon takes the picture's own size.
    void Set(Picture sprite, std::string content, bool makeOriginSize = false);
    void SetSprite(Picture sprite, bool makeOriginSize = false);
    void SetText(std::string content);
    void SetSpace(float width);
    void SetTextColor(Color color) { text->color = color; }
    /// Shows a picture, at its own size and the height `offsetY`, on one of the other images.
    void SetOtherSprite(int index, Picture sprite, float offsetY = 0);
    /// Null when there is none of that number.
    Image* GetOtherSprite(int index) const;

    void Bind(Binder& bind) override;

private:
    void Resize();
};

} // namespace ox
