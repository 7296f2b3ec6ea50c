#pragma once

#include "engine/animation/Tween.h"
#include "foundations/ui/layout/RectWidget.h"

#include <string>

namespace ox
{

class Image;
class Text;

/// One line of an item's tooltip, as high as its text needs.
class ItemInfoOptionBox : public RectWidget
{
public:
    Ref<Text> optionText;
    Ref<Image> optionEffect;

    void Set(std::string option, bool showEffect);
    /// Flashes the line.
    void ShowEffect();

    void Bind(Binder& bind) override;

private:
    Tween _sequence;
};

} // namespace ox
