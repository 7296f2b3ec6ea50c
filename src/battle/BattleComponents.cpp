#include "battle/BattleComponents.h"

#include "battle/board/BoardComponents.h"
#include "battle/units/UnitComponents.h"

namespace ox
{

void RegisterBattleComponents()
{
    RegisterUnitComponents();
    RegisterBoardComponents();
}

} // namespace ox
