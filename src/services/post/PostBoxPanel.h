#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The post box.
class PostBoxPanel : public Component
{
public:
    void Show() {}
};

} // namespace ox
