#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The tour of the lobby.
class OutgameTutorialPanel : public Component
{
public:
    void StartTutorial(int /*steps*/, bool /*manual*/) {}
};

} // namespace ox
