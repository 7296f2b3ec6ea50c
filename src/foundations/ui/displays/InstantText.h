#pragma once

#include "engine/graphics/Text.h"
#include "foundations/ui/layout/RectWidget.h"

#include <string>

namespace ox
{

/// A label that shows for a moment, floats away and destroys itself.
class InstantText : public RectWidget
{
public:
    Ref<Text> text;

    /// The position is local.
    void Show(Vec2 position, std::string content);

    void Bind(Binder& bind) override;
};

} // namespace ox
