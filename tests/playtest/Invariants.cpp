/*
 * Looks at whichever of the run and the lobby exists at the moment, and throws at the first rule
 * that does not hold. Some rules on a run apply at any time, others only in the preparation or in
 * mid-battle, so the bot's view of the turn decides how much is checked.
 */
#include "playtest/Invariants.h"

#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/ui/Input.h"
#include "lobby/Scene_Lobby.h"
#include "playtest/Trials.h"
#include "support/game/Bot.h"

#include <algorithm>

namespace ox::playtest::Invariants
{
namespace
{

void CheckCounters(const Scene_Game& run)
{
    Require(run.gold() >= 0, "The run is in debt");
    Require(run.life() >= 0 && run.life() <= Scene_Game::MaxLife, "The run has an impossible number of lives");
    // Summons take no slot: three heroes and two summons count as three.
    const auto heroes = std::ranges::count_if(run.fieldUnits, [](const auto& unit) { return !unit->isSummoned; });
    Require(heroes <= run.maxUnitCount(), "More heroes stand on the field than it has slots");
}

void CheckPlaces(const UnitList& pieces, const UnitGrid& grid)
{
    // Each piece is compared only with those before it, so that every pair is met once and no
    // piece is compared with itself. Each one needs a grid object, as it is dereferenced
    // unchecked.
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece)
    {
        const GridObject& stand = *(*piece)->gridObj;
        Require(stand.parentGrid == &grid && grid.IsValid(stand.tilePos), "A piece is on no tile of its grid");
        const auto sharesTile = [&](const Ref<GameUnit>& other) { return other->gridObj->tilePos == stand.tilePos; };
        Require(std::none_of(pieces.begin(), piece, sharesTile), "Two pieces share a tile");
    }
}

void CheckPieces(const Scene_Game& run, Bot::Turn turn)
{
    CheckPlaces(run.GetBenchPieces(), *run.waitingGrid);
    // A piece in the player's hand hangs on the front canvas, which may therefore have children
    // only while the pointer is held.
    Require(Input::IsPointerHeld() || run.frontWorldCanvas->node().children().empty(),
            "A piece is carried although the pointer is up");
    // The bench has been checked in every turn; the field and the heroes' state are held to these
    // rules only between battles.
    if (turn != Bot::Turn::Preparation)
        return;

    CheckPlaces(run.fieldUnits, *run.fieldGrid);
    Require(run.summonedUnits.empty(), "A summon has outlasted its battle");
    for (const auto& hero : run.GetAllPlayerUnits())
    {
        Require(hero->IsActive() && hero->live, "A hero is missing from the preparation");
        Require(hero->items.size() <= GameUnit::MaxItemCount, "A hero holds too many items");
    }
}

void CheckRun(const Scene_Game& run)
{
    const Bot::Turn turn = Bot::turn();
    CheckCounters(run);
    CheckPieces(run, turn);
    if (run.isStageStarted())
    {
        // A choice of items is the one offer that may be open while the stage runs.
        Require(turn == Bot::Turn::None || turn == Bot::Turn::ItemChoice, "An offer or a result is open in mid-battle");
        Require(run.life() > 0, "A battle is fought without a life");
    }
}

void CheckLobby()
{
    Require(Time::timeScale() <= 1, "The lobby runs at the speed of overtime");
}

} // namespace

void Check()
{
    if (Scene_Game::Instance)
        CheckRun(*Scene_Game::Instance);
    if (Scene_Lobby::Instance)
        CheckLobby();
}

} // namespace ox::playtest::Invariants
