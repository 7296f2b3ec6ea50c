#pragma once

#include "engine/graphics/Image.h"
#include "foundations/ui/layout/RectWidget.h"

#include <vector>

namespace ox
{

/// The tutorials' spotlight: four dark blocks cover the screen around one rectangle, so only that can be touched.
class InverseBlocker : public RectWidget
{
public:
    Color blockColor = Color::Black().WithAlpha(0.35f);
    /// Above, below, right and left of the target. The blocker anchors them itself.
    std::vector<Ref<Image>> blocks;

    /// Frames the target as it stands now, be it on any canvas or in the world; without one, covers everything.
    /// With `set` false it only hides.
    void Set(bool set, const Node* target = nullptr);

    void Bind(Binder& bind) override;

private:
    Rect HoleFor(const Node& target) const;
};

} // namespace ox
