#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The profile window.
class ProfilePanel : public Component
{
public:
    void Show() {}
};

} // namespace ox
