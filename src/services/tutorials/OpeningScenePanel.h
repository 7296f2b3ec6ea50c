#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The opening slideshow.
class OpeningScenePanel : public Component
{
public:
};

} // namespace ox
