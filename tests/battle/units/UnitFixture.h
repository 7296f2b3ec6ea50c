#pragma once

#include "account/player/GameManager.h"
#include "battle/BoardFixture.h"
#include "battle/board/ai/MoveAttackAI.h"
#include "battle/board/pools/UnitPool.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffPanel.h"
#include "battle/units/hits/Damage.h"
#include "battle/units/hits/DamageShooter.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Gauge.h"

#include <gmock/gmock.h>

namespace ox
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Units without an AI, from records that the test writes on the spot as "Hp=50 Atk=7". Unless it says otherwise,
/// a unit has 1000 hit points, a range of one step and no skill. `more` is further XML for the record.
class UnitFixture : public BoardFixture
{
public:
    static constexpr std::string_view GiantFootprint = "<TileSize><Width>2</Width><Height>2</Height></TileSize>";

    /// Leaves room after it for further tiers.
    int NextId() { return _lastId += 10; }

    template <class T>
    int Write(int id, std::string_view fields, std::string_view more = {})
    {
        tables.Extend<T>(Format(R"(<{0} ID="{1}">{2}{3}</{0}>)", T::Tag, id, ToXml(fields), more));
        return id;
    }

    int Record(std::string_view fields, std::string_view more = {});
    int Skill(std::string_view fields, std::string_view more = {})
    {
        return Write<ResourceSkill>(NextId(), fields, more);
    }
    int GearRecord(std::string_view fields) { return Write<ResourceItem>(NextId(), fields); }
    ItemPtr Gear(std::string_view fields) { return std::make_shared<Item>(GearRecord(fields)); }
    /// Gives the player a building with that effect.
    void Building(std::string_view key, int value);

    GameUnit& Place(int id, Team team, Vec2Int cell, int level = 1);
    GameUnit& Ally(std::string_view fields, Vec2Int cell, int level = 1)
    {
        return Place(Record(fields), Team::Player, cell, level);
    }
    GameUnit& Foe(std::string_view fields, Vec2Int cell) { return Place(Record(fields), Team::Enemy, cell); }

    void Start() { board.StartStage(); }
    void Stop() { board.TidyUp(); }

    static BuffTotals Totals(const GameUnit& unit) { return *unit.buffManager; }
    static int CountEffects(const GameUnit& unit, std::string_view prefab);

private:
    /// Of two fields with one name, the later counts.
    static std::string ToXml(std::string_view fields);

    int _lastId = 500000;
};

} // namespace ox
