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
    /// The offers that are open or about to open, as the saved run keeps them.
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
    /// Has the first view of the run that is about to begin made ready while the lobby fades out: the map, as the
    /// camera of the opening, or of a resumed run, shows it.
    static void ForeseeFirstView(float seconds);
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

    // Outcomes and rewards: SceneGameStageEnd.cpp.

    void HandleStageClear() override;
    void HandleStageLose() override;
    void StageEnd();
    /// `delay` is how long the dropped items are shown.
    void GiveReward(float delay);
    /// Clears the board for the next preparation.
    void StageEndPost(bool win);

    // Smith, devil and merchant: SceneGameOffers.cpp. An offer is drawn before the save that precedes its window.

    /// Opens the smith if he has drawn an offer.
    void ShowSmith();
    /// With the deal that has been drawn, or else a new one.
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
    /// Notes whether the revive window offers an advert, also in the stored run, which stays otherwise as it was
    /// saved before the loss.
    void KeepReviveOffer(bool adEnabled);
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
    void OnDestroy() override;
    GameCompleteRequestModel& runReport() override { return gameCompleteRequestModel; }
    int playedCount() const override;
    void GainLives(int count) override;

private:
    /// The test slot that holds the field of the last battle.
    static constexpr int LastBattleSlot = -1;

    /// A change of a life flag that is waiting to be shown.
    struct FlagChange
    {
        int index = 0;
        bool gained = false;
    };

    /// Who calls after a won stage.
    enum class Visitor
    {
        None,
        Devil,
        Merchant,
    };

    /// The chapter that the lobby has chosen.
    static int ChosenTheme();
    /// The view grows by the share of the screen that lies above the safe area.
    static float SafeAreaFactor();
    void ResetRun();
    void EnterTheme(int theme);
    void TakePlayerDeck();
    void ShowLife(int value);
    void ShowFlag(FlagChange change);
    std::vector<int> HeroCandidates() const;
    int DrawExtraLevels();

    void SettleOpeningView();
    void RevealHud();
    bool SkipsOpening();

    std::optional<DevilCondition> devilInForce() const;
    void PlaceFixedSpawns(int addLevel);
    void PlaceRandomMonsters(int addLevel);
    void GiveRandomEquip(int tier);
    void ShowArrival(GameUnit& enemy, int level);
    void ShowLanding(GameUnit& enemy);

    void ShowFinalBoss(GameUnit& boss);
    void BeginBattle();
    void SetTilesWaiting(bool waiting);
    void ShowRankingStage();
    void ShowRankingClock();
    void UpdateRankingStage();
    void UpdateOvertime();
    void HideInfoAwayFromPointer();

    float FinishBattle(const char* banner, const char* sound, const std::string& toast);
    void ResetField();
    void HandleFinalStageClear();
    void PrepareNextStage(bool terrainChanged, float settleSeconds);
    void ResetObstacles(const std::string& how, float delay);
    void ReplayStage(float dropSeconds);

    Visitor ScheduleVisitor(float settleSeconds);
    int ClearedStageValue(std::string_view key) const;
    void DrawOffers(Visitor visitor);
    void DrawDeal();
    void DrawWares();
    void AcceptDeal(DevilCondition cond, const ItemPtr& reward);

    void OfferReviveOrEnd(const std::function<bool()>& allowsAdvert);
    void FillReport(bool cleared, bool adBonus);
    void HandleReportFailure(const GameResponseModel& answer, Callback<> retry);

    bool IsSaving() const;
    bool IsResumable() const;
    SaveGameData ToSaveData() const;
    void LoadSetUp(const SaveGameData& data);
    void LoadPieces(const SaveGameData& data);
    void LoadCounters(const SaveGameData& data);
    void ReopenOffers(const SaveGameData& data);

    GameUnit* PlaceTestUnit(int id, Vec2Int cell, bool isEnemy);
    void StartTestBattle();
    void StopTestBattle();

    Deck _heroPool{};
    std::vector<const ResourceStage*> _resStages;
    DateTime _startTime;
    int _remainReviveCount = 0;
    /// Stages cleared since the last loss.
    int _winningStreak = 0;
    /// Levels added to every random monster.
    int _enemyLevelBonus = 0;
    /// The devil's condition, and for how many more stages it holds.
    DevilCondition _devilCond = DevilCondition::Damage;
    int _devilEffectCount = 0;
    std::optional<FlagChange> _requestedFlag;

    /// Empty once it can no longer be skipped.
    Tween _opening;
    /// A saved run has been loaded.
    bool _skipOpening = false;
    /// The game time at which the battle began.
    double _stageStartAt = 0;
    /// The seconds left in the ranking stage, and its score from when they ran out.
    float _rankingStageTimer = 0;
    std::optional<int> _finalRankingScore;

    /// The stage's enemies stand ready and no battle has touched the board since.
    bool _isBoardSet = false;
    bool _isRunOver = false;
    Callback<> _restRetryCallback;
    /// The run report's, the same however often it is sent.
    std::string _reportKey;
    /// An earlier sending of the report may have reached the server, which then refuses a repeat as a run it knows no
    /// more.
    bool _reportMayHaveGoneThrough = false;
};

} // namespace ox
