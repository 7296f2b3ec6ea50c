#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The rename window.
class NicknameChangePopup : public Component
{
public:
    void Show(bool /*forced*/) {}
};

} // namespace ox
