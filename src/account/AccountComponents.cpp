#include "account/AccountComponents.h"

#include "account/Price.h"
#include "engine/scene/Components.h"

namespace ox
{

void RegisterAccountComponents()
{
    Components::Register<Price>("Price");
}

} // namespace ox
