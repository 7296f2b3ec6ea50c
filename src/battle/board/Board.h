#pragma once

#include "battle/board/IBattleHud.h"
#include "battle/board/grid/GridMap.h"
#include "battle/board/items/Item.h"
#include "battle/board/terrain/TileBuffInfo.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "foundations/common/Constants.h"

#include <functional>
#include <vector>

namespace ox
{

class Camera;
class Canvas;
class CanvasGroup;
class DragUnit;
class FogManager;
class GameUnit;
class ItemUnit;
class ObstacleUnit;
class ResourceTheme;
class TouchCamera2;
class UnitGrid;
class UnitPool;
struct GameCompleteRequestModel;

/// The field and the bench with everything that stands on them. The run builds on it: it decides when stages begin,
/// and hears through the virtual operations what happens here. Pieces are children of this component's node.
class Board : public Component
{
public:
    using UnitList = std::vector<Ref<GameUnit>>;

    /// An enemy as it was placed, so that a lost stage can be fought again.
    struct StageEntry
    {
        int id = 0;
        /// Rows count from the enemy's edge.
        Vec2Int pos{0};
        int level = 1;
        int boss = 0;
        std::vector<int> equips;
    };

    static constexpr int OBSTACLE_ID = 99999;
    static constexpr int DEFAULT_SLOT = 3;
    /// How many layouts there are of barricades, and of teleports in the corners.
    static constexpr int BARRICADE_COUNT = 5;
    static constexpr int TELEPORT_COUNT = 2;
    /// The key of the timer that ends a test battle once a side is gone.
    static constexpr std::string_view StopTestTimer = "StopTest";

    /// Null outside a battle.
    static inline Ref<Board> Instance;

    Ref<Camera> mainCam;
    Ref<TouchCamera2> touchCamera;
    Ref<UnitGrid> fieldGrid;
    Ref<UnitGrid> waitingGrid;
    Ref<UnitPool> unitPool;
    Ref<FogManager> fogManager;
    Ref<Canvas> gameCanvas;
    /// Pieces take taps and drags only while it blocks raycasts.
    Ref<CanvasGroup> gameCanvasGroup;
    /// Holds the piece that is being dragged.
    Ref<Canvas> frontWorldCanvas;
    Prefab unitPrefab;
    Prefab itemPrefab;
    Prefab obstaclePrefab;
    Prefab tileBuffPrefab;
    /// The theme's map.
    Ref<Node> fieldObject;

    GridMap gridMap;
    /// The player's side of the field, dead heroes and living summons included.
    UnitList fieldUnits;
    /// The heroes on the bench.
    UnitList waitingUnits;
    /// The living enemies.
    UnitList enemies;
    /// The living summons of both sides. Each is in its side's list too.
    UnitList summonedUnits;
    UnitList obstacles;
    /// Dead units on their way to the pool.
    UnitList clearList;
    /// The items on the bench.
    std::vector<Ref<ItemUnit>> items;

    /// The development test bench is on from 0 up.
    int testMode = -1;
    /// The opacity of the merge marks, which pulses.
    float mergibleAlpha = 0;

    /// The depth of a world point: what stands lower is drawn in front.
    static float GetZ(float y, float x) { return y / 100 + x / 10000; }

    bool isStageStarted() const { return _isStageStarted; }
    bool isTestMode() const { return testMode >= 0; }
    int stage() const { return _stage; }
    int slot() const { return _slot; }
    int maxUnitCount() const { return _slot + _slotBonus; }
    int gold() const { return _gold; }
    int life() const { return _life; }
    /// The factor on every heal, lowered in overtime.
    float stageHealRatio() const { return _stageHealRatio; }
    /// The camera's orthographic size in play, on a screen without a cut-out at the top.
    static constexpr float PreparationCamSize = 410;
    /// The camera's orthographic size in play.
    float camSize() const { return _camSize; }
    const std::vector<ItemPtr>& itemQueue() const { return _itemQueue; }
    const std::vector<TileBuffInfo>& tileBuffs() const { return _tileBuffs; }

    // What the run provides.

    virtual IBattleHud& hud() = 0;
    virtual void AddGold(int value) = 0;
    virtual void SaveGame(bool restoreFromLastSave) = 0;

    // Heroes, enemies and summons: BoardUnits.cpp.

    /// From the pool where it can. Null when there is no such unit.
    GameUnit* SpawnUnit(Vec2 pos, int id, Constants::Team team, int level);
    GameUnit* SummonUnit(Vec2Int tilePos, int id, int level, Constants::Team team, GameUnit& from);
    /// A hero at a world point of the field or the bench.
    GameUnit* AddUnitTo(bool isField, int id, Vec2 pos, int level);
    /// A hero on the first free bench tile. In stage 1 it goes to the field while that has room. Null when
    /// there is no place for it.
    GameUnit* AddUnitToWaitings(int id, int level);
    /// Fills the free field slots from the bench.
    void AutoMoveUnitToField();
    /// Stands a piece on a tile of either grid and keeps the lists in step.
    void MoveToGrid(GameUnit& unit, UnitGrid& grid, Vec2Int tilePos);
    /// Brings the lists up to date for a piece that has been put on `grid`.
    void HandleUnitGridMoved(GameUnit& unit, UnitGrid& grid);
    void SortUnits();
    /// Makes every unit and obstacle hold its cells, for a battle.
    void RegisterAllUnitsToMap();
    /// Places the stage's enemies again.
    void ReBatch();
    /// Takes a piece off every list. A unit goes back to the pool, an item's piece is destroyed.
    void RemovePiece(GameUnit& piece);

    /// `fieldUnits`, `enemies` and `summonedUnits`, so a summon comes twice.
    UnitList GetAllFieldUnits(const std::function<bool(const GameUnit&)>& cond = {}) const;
    UnitList GetAllPlayerUnits() const;
    /// The heroes and the items on the bench.
    UnitList GetBenchPieces() const;
    int GetPlayerFieldUnitCount(bool onlyLive) const;
    bool IsFieldFull() const;
    /// The hero or bench item there; on the test bench, an enemy too.
    GameUnit* GetUnitFromTilePos(const UnitGrid& grid, Vec2Int tilePos) const;
    /// The field within the player's rows, and the bench everywhere else.
    UnitGrid& GetCurrentGrid(Vec2 worldPoint) const;

    // Merge marks: BoardMergeMarks.cpp.

    /// Marks the tile of every piece that has a partner to merge with.
    void RefreshCanMerge(bool resetAlphaValue);
    /// Lights the partners of a dragged piece, or puts every light out.
    void SetHighlight(GameUnit& from, bool set);
    void ResetMergibleAlpha();

    // What units and items report: BoardEvents.cpp.

    void HandleUnitLevelChanged(GameUnit& unit, int level);
    void HandleItemMerged(const Item& item);
    /// Pays for an enemy, and ends the stage when a side is gone.
    void HandleUnitDead(GameUnit& unit, bool reward);
    void OnClickUnit(GameUnit& unit);

    // Items and selling: BoardItems.cpp. An item acts at once, lies on the bench, or waits in the queue for a free
    // tile; there is a piece to return only when it lies on the bench.

    ItemUnit* GetItem(int id);
    ItemUnit* GetItem(int id, Vec2Int pos);
    ItemUnit* GetEquip(int id, Vec2Int pos);
    ItemUnit* GetTileBuff(int id, Vec2Int pos);
    ItemUnit* AddItem(ItemPtr item, bool handleInstant, bool save);
    /// True when the item has been used up.
    bool HandleInstantItem(const ResourceItem& item);
    void AddToItemQueue(ItemPtr item);
    /// Lets the oldest queued item out when the bench has room.
    void CheckPopItemQueue();
    static int GetSellPrice(int level);
    /// False, with a toast, when the run cannot spare the hero.
    bool SellUnit(DragUnit& target);

    // Obstacles and tile buffs: BoardTerrain.cpp. Delays are in seconds.

    /// Clears the terrain and lays barricades by chance, for certain with `force`, or the next layout with `byCheat`.
    void InitObstacles(bool force, float delay, bool byCheat);
    void ClearObstacles(float delay);
    ObstacleUnit& AddObstacle(Vec2 pos, int id);
    void AddTileBuff(Vec2Int pos, const ResourceItem& resItem);
    /// At a stage's start: every tile buff acts on the units that stand on it.
    void StartTileBuff();
    /// At a stage's end: spent tile buffs go, and the heroes lose what they got from any.
    void CheckTileBuffsEnd();
    void ClearTileBuffs();
    /// `buff` is one of `tileBuffs()`.
    void RemoveTileBuff(const TileBuffInfo& buff);

    // The board as a whole: Board.cpp.

    /// Shows the map and the fog of `_resTheme`.
    void InitMap();
    void Clear();
    void ClearEnemies();
    void ClearFieldUnits();
    void ClearWaitingUnits();
    void ClearItems();
    /// Sends every summon back to the pool, the dead ones too. It comes before heroes are restored after a stage.
    void ClearSummonedUnits();

    /// The style "BoardParts" names all the fields.
    void Bind(Binder& bind) override;

protected:
    /// Publishes `Instance` and builds both grids.
    void Awake() override;

    virtual GameCompleteRequestModel& runReport() = 0;
    /// How many runs the player has finished.
    virtual int playedCount() const = 0;
    /// Shows the gain on the life flags too.
    virtual void GainLives(int count) = 0;
    /// `pos` counts rows from the enemy's edge. With `reBatch` it neither arrives with a show nor joins `_lastStage`.
    virtual GameUnit* BatchEnemyUnit(int id, Vec2Int pos, int level, int boss, const std::vector<int>& equips,
                                     bool reBatch) = 0;
    virtual void HandleStageClear() = 0;
    virtual void HandleStageLose() = 0;
    /// Starts or stops a battle on the test bench.
    virtual void TestRun() = 0;

    /// Calls one of the handlers above, unless the stage has had its outcome already.
    void DecideStage(bool won);

    int _gold = 0;
    int _life = 0;
    /// The field slots that were bought, and those that came free.
    int _slot = 0;
    int _slotBonus = DEFAULT_SLOT;
    int _stage = 1;
    /// Negative in the tutorial.
    int _theme = 0;
    const ResourceTheme* _resTheme = nullptr;
    bool _isStageStarted = false;
    bool _isRankingStage = false;
    /// While a saved run is put back on the board, its report does not count heroes and items again.
    bool _isLoading = false;
    float _stageHealRatio = 1;
    float _camSize = PreparationCamSize;
    /// How many of the next random heroes come a level higher.
    int _spawnLevelUpCount = 0;
    /// The layout on the field; 0 for none.
    int _curObstacle = 0;
    std::vector<StageEntry> _lastStage;
    /// Oldest first.
    std::vector<ItemPtr> _itemQueue;
    /// What enemies have dropped in this stage.
    std::vector<ItemPtr> _itemRewards;
    std::vector<TileBuffInfo> _tileBuffs;

private:
    void RemovePieces(UnitList pieces);
    GameUnit* SpawnHero(int id, int level, UnitGrid& grid, Vec2Int tilePos);
    bool HasFreeFieldSlot() const;
    void MarkMergiable(UnitGrid& grid, const UnitList& pieces);

    void DropItems(GameUnit& enemy);

    ItemUnit* PlaceItem(ItemPtr item, const Prefab& prefab, Vec2Int pos);
    ItemUnit* PlaceOrQueue(ItemPtr item, Vec2Int pos);
    UnitList GetFieldHeroes() const;
    bool LevelUpRandomHero(int levels);
    bool CopyRandomHero(int levelBonus);

    int DrawObstacleLayout(bool force);
    void Schedule(float delay, std::function<void()> action);
    void LayObstacles(int layout);
    void ShowTileBuff(const TileBuffInfo& buff, bool shown);
    void Teleport(GameUnit& unit, const ResourceItem& rune);

    /// A summon takes its level before it can be marked as one.
    bool _isSummoning = false;
    bool _isStageDecided = false;
    Tween _mergibleAlphaSeq;
};

} // namespace ox
