#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The window that sells hearts.
class BuyHeartPanel : public Component
{
public:
    void Show() {}
};

} // namespace ox
