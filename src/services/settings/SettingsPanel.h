#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The settings window.
class SettingsPanel : public Component
{
public:
    void Show() {}
};

} // namespace ox
