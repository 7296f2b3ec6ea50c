#pragma once

#include "foundations/data/FreeValues.h"
#include "foundations/data/ResourceBase.h"

namespace ox
{

/// One stage of a theme. Its number is its place among that theme's stages in the file.
/// It may inherit the budget, the monster level and the free values of an earlier stage.
class ResourceStage : public ResourceBase<ResourceStage>, public FreeValues
{
public:
    static constexpr std::string_view FileName = "Stages";
    static constexpr std::string_view Tag = "Stage";

    /// An enemy that stands on the board when the stage starts.
    struct Spawn
    {
        /// Its unit record.
        int id = -1;
        /// Its column.
        int pos = 3;
        int level = 1;
        /// 1 for a boss, 2 for the final one.
        int boss = 0;
        /// The item it carries, or the tier of a random one; -1 for none.
        int equip = -1;
        int equipTier = -1;
    };

    struct SpawnRow
    {
        /// Counted from the enemy's edge of the board.
        int y = 0;
        std::vector<Spawn> spawns;
    };

    int theme = 0;
    std::string map;
    /// The budget for generated enemies.
    int valueSum = -1;
    int monsterLevel = 1;
    /// In file order, each row once.
    std::vector<SpawnRow> spawnDatas;

    bool IsBossStage() const { return HighestBoss() > 0; }
    bool IsFinalBossStage() const { return HighestBoss() > 1; }

    void Init(XmlElement element) override;

private:
    int HighestBoss() const;
    void ReadRow(XmlElement element);

    XmlElement _xmlNode;
};

} // namespace ox
