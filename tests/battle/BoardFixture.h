#pragma once

#include "account/wire/GameCompleteRequestModel.h"
#include "battle/board/Board.h"
#include "battle/board/items/ItemUnit.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

#include <ostream>

namespace glm
{

inline void PrintTo(const ivec2& cell, std::ostream* out)
{
    *out << '(' << cell.x << ", " << cell.y << ')';
}

} // namespace glm

namespace ox
{

/// A HUD that only takes notes, but for the camera, the drag in progress and a sell point along the screen's foot.
class RecordingHud final : public IBattleHud
{
public:
    std::vector<std::string> toasts;
    int slotFlashes = 0;
    int summonChance = 0;
    ItemPtr shownItem;
    std::vector<ItemPtr> itemChoice;
    Callback<std::vector<ItemPtr>> onItemsChosen;

    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    void ReloadUnitCount() override {}
    void HighlightSlot() override { ++slotFlashes; }
    void ReloadButtons(bool) override {}
    void SetSummonChance(int count) override { summonChance = count; }
    void ShowUnitInfo(GameUnit&, Vec2) override {}
    void ShowItemInfo(const ItemPtr& item, Vec2) override { shownItem = item; }
    void ShowItemChoice(std::vector<ItemPtr> pool, Callback<std::vector<ItemPtr>> onChosen) override;
    Gauge& GetBossHpBar() override;
    Gauge& GetBossManaBar() override;
    CanvasGroup& GetStageBarGroup() override;
    DragUnit* dragUnit() const override;
    void SetCurrentDragUnit(DragUnit* dragUnit) override;
    Node* GetShownSellPoint() override;
    int camPosition() const override { return _camPosition; }
    void SetCamPosition(int camPos, bool force) override;
    void UpperView() override { SetCamPosition(BattleView, true); }
    void LowerView() override { SetCamPosition(PreparationView, true); }

private:
    Ref<DragUnit> _dragUnit;
    int _camPosition = PreparationView;
};

/// A board with the least of a run around it.
class BareBoard final : public Board
{
public:
    using Board::_curObstacle, Board::_gold, Board::_isLoading, Board::_isRankingStage, Board::_isStageStarted,
        Board::_itemRewards, Board::_lastStage, Board::_slot, Board::_stage, Board::_stageHealRatio;

    RecordingHud notes;
    GameCompleteRequestModel report;
    int gamesPlayed = 0;
    /// True for each stage won, false for each lost.
    std::vector<bool> outcomes;
    /// The ids of the bench's items and then of the queue's, at each save.
    std::vector<std::vector<int>> savedItems;

    void SetTheme(int theme);
    void StartStage();
    /// Puts the heroes back and clears everything else off the field.
    void TidyUp();

    IBattleHud& hud() override { return notes; }
    void AddGold(int value) override { _gold += value; }
    void SaveGame(bool) override;
    GameUnit* BatchEnemyUnit(int id, Vec2Int pos, int level, int boss, const std::vector<int>& equips,
                             bool reBatch) override;

private:
    GameCompleteRequestModel& runReport() override { return report; }
    int playedCount() const override { return gamesPlayed; }
    void GainLives(int count) override { _life += count; }
    void HandleStageClear() override { EndStage(true); }
    void HandleStageLose() override { EndStage(false); }
    void TestRun() override {}
    void EndStage(bool won);
};

/// The battle's world on the shipped content, in the second stage of the first theme and with nobody on it.
class BoardFixture : public EngineFixture
{
public:
    static constexpr int Knight = 10000, Duelist = 10010, Cleric = 10020, Archer = 10040, Tinker = 10090, Druid = 10100;
    static constexpr int Clockwork = 11000, Goblin = 20010, Puffcap = 20030, Treant = 20200, Dummy = 99999;
    static constexpr int Sword = 100, Axe = 110;

    BoardFixture();

    GameUnit& Hero(int id, Vec2Int cell, int level = 1);
    GameUnit& BenchHero(int id, Vec2Int tile, int level = 1);
    /// On a cell of the board, counted from the player's edge.
    GameUnit& Enemy(int id, Vec2Int cell, int level = 1, const std::vector<int>& equips = {});

    /// The screen points of a cell and of a bench tile.
    Vec2 OnField(Vec2Int cell) const;
    Vec2 OnBench(Vec2Int tile) const;

    TableFixture tables;
    BareBoard& board;

private:
    BareBoard& BuildWorld();
};

} // namespace ox
