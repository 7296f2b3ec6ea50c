#include "battle/BattleComponents.h"

namespace ox
{

void RegisterBattleComponents() {}

} // namespace ox
