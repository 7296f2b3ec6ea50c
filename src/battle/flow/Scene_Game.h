#pragma once

#include "account/player/ISceneController.h"
#include "battle/board/Board.h"
#include "battle/flow/SaveGameData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Task.h"

#include <array>
#include <optional>
#include <vector>

namespace ox
{

class Animator;
class MainUI;
class ResourceStage;
struct GameResponseModel;
struct RunFacts;

/// The controller of the battle scene: one run, from its opening through stages and offers to its report.
///
/// A stage is set up, the player prepares, the battle is fought, and its outcome leads to the next preparation or to
/// the end of the run. Each group of operations below has a source file of its own. Delays are seconds of game time.
class Scene_Game : public Board, public ISceneController
{
public:
    using Deck = std::array<int, 6>;

    /// The heroes of a player whose deck has a gap.
    static constexpr Deck DEFAULT_DECK{10000, 10010, 10020, 10040, 10050, 10060};
    static constexpr int MaxLife = 3;

    /// Null outside a battle.
    static inline Ref<Scene_Game> Instance;

    Ref<MainUI> mainUI;
    /// One for each life.
    std::vector<Ref<Animator>> flags;

    /// The run's report, filled as it goes.
    GameCompleteRequestModel gameCompleteRequestModel;
    /// The offers that are open, as the saved run keeps them.
    std::optional<SaveMerchantPopup> currentMerchantPopup;
    std::optional<SaveDevilPopup> currentDevilPopup;
    std::optional<SaveCraftPopup> currentCraftPopup;
    bool lastReviveAdEnabled = false;
    /// One of the battle's windows is open.
    bool popupDisplayed = false;
    /// The next stage end leaves the camera where it is.
    bool skipCamChange = false;
    bool showDebug = false;
    /// The units that the test bench places.
    int testMyUnit = 0;
    int testEnemyUnit = 0;

    bool isTutorial() const { return _theme < 0; }
    bool isFinalStage() const { return _stage == static_cast<int>(_resStages.size()); }
    bool isRankingStage() const { return _isRankingStage; }
    int theme() const { return _theme; }
    const std::vector<const ResourceStage*>& resStages() const { return _resStages; }
    const ResourceStage& curStage() const { return *_resStages.at(_stage - 1); }
    const Deck& heroPool() const { return _heroPool; }
    /// What the item pickers ask for.
    RunFacts runFacts() const;

    // Set-up, lives, gold and heroes: Scene_Game.cpp, SceneGameOpening.cpp.

    /// Begins a run, or resumes the saved one when the lobby has asked for that.
    void Init();
    void OpeningSequence();
    /// At 0 the run is lost. With `anim` a flag changes at the next `CheckLifeAnim`.
    void SetLife(int value, bool anim);
    /// Sets all the flags at once.
    void ForceSetLife(int value, bool callGameEnd);
    void CheckLifeAnim();
    void SetGold(int value);
    void AddGold(int value) override;
    bool HasGold(int value) const { return _gold >= value; }
    /// False, with a toast, when there is not enough.
    bool ConsumeGold(int value);
    void SetStage(int stage);
    void SlotUp(int count);
    /// Puts a hero of the pool on the bench.
    void GenRandomHero();
    void SetHeroPool(const Deck& data) { _heroPool = data; }
    IBattleHud& hud() override;
    Kind kind() const override { return Kind::Game; }
    Popup* GetPopup() const override;
    void ShowLoading(bool shown) override;
    void Bind(Binder& bind) override;

    // The enemies of a stage: SceneGameEnemies.cpp.

    /// Places the current stage's enemies and saves the run.
    void InitStage();
    GameUnit* BatchEnemyUnit(int id, Vec2Int pos, int level, int boss, const std::vector<int>& equips,
                             bool reBatch) override;

    // The battle: SceneGameBattle.cpp.

    void StartStage();
    /// Makes the next battle a race for damage against dummies.
    void StartRankingStage();
    int GetRankingScore() const;

    // Outcomes, rewards and offers: SceneGameStageEnd.cpp.

    void HandleStageClear() override;
    void HandleStageLose() override;
    void StageEnd();
    /// `delay` is how long the dropped items are shown.
    void GiveReward(float delay);
    /// Clears the board for the next preparation.
    void StageEndPost(bool win);
    void ShowDevil();
    void HandleDevilPopupResult(DevilCondition cond, ItemPtr rewardItem, bool accept);
    /// Opens the merchant if the stage just cleared has one.
    Task<> CheckShowMerchant();

    // The end of the run: SceneGameEnd.cpp.

    /// A lost run may be offered its revive first.
    Task<> HandleGameEnd(bool cleared);
    /// Reports the run and shows its result.
    Task<> HandleGameEndImpl(bool cleared, bool adBonus);
    /// Counts the revive before its advert is shown, and takes that back.
    void PreRevive();
    void RollbackRevive();
    /// The run goes on at the same stage, with one life.
    void Revive();
    /// Sends a report again that has failed.
    void RestRetry();

    // The saved run: SceneGameSave.cpp.

    /// With `restoreFromLastSave` the stored pieces are kept and only the rest is brought up to date. Without it,
    /// nothing is written while the board is in no state to be resumed from.
    void SaveGame(bool restoreFromLastSave) override;
    void LoadGame();
    /// For a run that has ended or is given up: it is never saved again.
    void DeleteSavedGame();

    // Development only: SceneGameTestBench.cpp.

    void SetTheme(int theme);
    void KillAllEnemy();
    void KillAllPlayerUnits();
    /// Clears the board and opens all of it, with slots and gold to spare.
    void OpenTestBench();
    void TestUpdate();
    void TestRun() override;
    void SaveCurTestField(int slot);
    void LoadTestField(int slot);
    Vec2Int MouseToTilePos() const;
    Vec2 MouseToSnapPos() const;

protected:
    void Awake() override;
    void Update() override;
    GameCompleteRequestModel& runReport() override { return gameCompleteRequestModel; }
    int playedCount() const override;
    void GainLives(int count) override;

private:
    Deck _heroPool{};
    std::vector<const ResourceStage*> _resStages;
};

} // namespace ox
