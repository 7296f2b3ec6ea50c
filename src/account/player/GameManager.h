#pragma once

#include "account/player/ISceneController.h"
#include "account/player/PlayerData.h"
#include "account/player/Settings.h"
#include "account/wire/Rules.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"

#include <span>

namespace ox
{

class ResourceSynergy;
class ResourceUnit;

/// One prize of a box that is rolled on the device.
struct ShopItemData
{
    ResourceShopItem::Type type{};
    const ResourceUnit* resUnit = nullptr;
    int value = 0;
};

/// Everything that the client knows about the player between scenes. Screens read its fields, change the record
/// through its operations, and subscribe to hear of changes.
class GameManager : public Object
{
public:
    enum class CallbackType
    {
        Gold,
        Cash,
        Exp,
        LevelUp,
        AddCard,
        DeckChange,
        CardExp,
        CardLevelUp,
        BuildingLevelUp,
        Heart,
        Gacha,
    };

    static constexpr int TutorialTheme = Rules::TutorialTheme;
    /// The weight of each elite setting in their sum.
    static constexpr std::array eliteLevelRatio = Rules::EliteWeights;

    static GameManager& Get();

    /// Empty until `Init`.
    PlayerData data;
    Settings settings;
    /// The base of the heart clock.
    DateTime lastHeartTime;
    /// The server's time minus the device's, at login.
    TimeSpan serverTimeGap;
    /// Its three lists always have their full lengths; offers are empty until the first fetch.
    ShopResponseModel currentShop;
    /// Absent until fetched.
    std::optional<MissionResponseModel> missionModel;
    std::optional<PostResponseModel> postModel;

    Ref<ISceneController> currentScene;
    /// Playing without a server, in development.
    bool offlineMode = false;
    /// The first fetch after a login is complete.
    bool logined = false;
    /// Set by each sign-in, for the lobby to send again the account's deals whose outcome it never learnt.
    bool openDealsToSettle = false;

    // The run that is being played or about to start.
    int currentTheme = 0;
    std::array<int, eliteLevelRatio.size()> eliteLevels{};
    std::string currentGameId;
    /// The key of the start that paid for it, written down until the run is first saved.
    std::string currentStartKey;

    // What one scene leaves for the next, which clears it.
    bool fetchNonCachedRanking = false;
    bool tutorialSkipped = false;
    bool loadSavedGame = false;

    /// Loads the tables and the settings and makes the starting record, once.
    void Init();
    void LoadSetting();
    void SaveSetting();

    /// A listener goes when its owner does. One that is added while its type is being shot is reached at once.
    void Subscribe(CallbackType type, Owner owner, std::function<void()> listener);
    /// Removes the owner's oldest listener of that type.
    void Unsubscribe(CallbackType type, Owner owner);
    void ShootCallback(CallbackType type);
    void ClearCallbacks();

    /// While one lives, each kind of change is told once, when the last of them goes, in the order in which the kinds
    /// first changed: many changes at once reload each screen once.
    class [[nodiscard]] CallbackHold
    {
    public:
        CallbackHold();
        CallbackHold(const CallbackHold&) = delete;
        CallbackHold& operator=(const CallbackHold&) = delete;
        ~CallbackHold();

    private:
        Ref<GameManager> _manager;
    };

    // Consuming does not check the balance.
    void SetGold(int gold);
    void AddGold(int gold);
    void ConsumeGold(int gold);
    bool HasGold(std::int64_t gold) const { return data.gold >= gold; }
    void SetCash(int cash);
    void AddCash(int cash);
    void ConsumeCash(int cash);
    bool HasCash(std::int64_t cash) const { return data.cash >= cash; }
    /// Whether the player can pay the first price that applies: none, gold, cash.
    bool CanBuy(int price, int cashPrice, bool isFree) const;

    void SetHeart(int heart);
    void AddHeart(int value);
    /// Dropping below the full count starts the heart clock.
    void ConsumeHeart(int value);
    bool HasHeart(int value) const { return data.heart >= value; }
    bool IsMaxHeart() const { return HasHeart(GetMaxHeart()); }
    int GetMaxHeart() const { return PlayerData::MaxHeart; }
    /// A heart clock of the device's own, at one heart a minute. The lobby asks the server instead.
    void RecoverHeart();

    void AddExp(int value);
    /// `LevelUp` is shot before the change, so its listeners still read the old level.
    void SetPlayerLevelExp(int level, int exp);
    void SetGachaKey(int key1, int key2, int key3);
    void SetGachaStack(int box1, int box2, int box3);

    /// Null when the player does not own it.
    std::shared_ptr<CardData> GetCard(int id) const;
    bool HasCard(int id) const { return GetCard(id) != nullptr; }
    void AddCard(const CardData& card);
    void AddCardExp(int id, int exp);
    void SetCardExp(int id, int exp);
    bool CanCardLevelUp(int id) const;
    /// Asks the server for the level-up, and tells the player when it is refused.
    Task<> CardLevelUp(int id);

    /// False when the slot is taken.
    bool EquipCard(int idx, int id);
    /// False when the card is not in the deck.
    bool UnequipCard(int id);
    /// Those whose heroes are all in the current deck.
    std::vector<const ResourceSynergy*> GetSynergies() const;
    /// `base` plus what the active synergies have under the key.
    int GetSynergyEffect(std::string_view key, int base) const;

    /// Null when there is no such building.
    BuildingData* GetBuilding(int id);
    bool CanBuildingLevelUp(int id);
    void BuildingLevelUp(int id);
    /// The fallback when no building has the effect, and throughout the battle tutorial.
    float GetBuildingEffectFloat(std::string_view key, float fallback);
    int GetBuildingEffect(std::string_view key, int fallback);

    /// Weighted by `eliteLevelRatio`.
    int GetEliteLevelSum() const;
    int GetEliteLevel(int idx) const { return eliteLevels.at(idx); }
    int GetBestClearElite(int theme) const;

    /// Those of `missionModel`; none before it is fetched.
    std::span<MissionData> missions();
    /// Has the server look again at the missions with these conditions. The callback runs only after a success.
    Task<> CheckMission(std::vector<std::string> condTypes, Callback<> callback = {});
    Task<> LoadMissions(Callback<> callback = {});

    // Each takes a successful answer into the state. Only those for buildings and received posts notify anybody.
    void HandlePlayerDataResponse(const PlayerDataResponseModel& model);
    void HandleCardListResponse(const CardListResponseModel& model) { HandleCardListResponse(model.cards); }
    /// The list is complete: cards that it lacks are dropped. An absent one changes nothing.
    void HandleCardListResponse(const std::optional<std::vector<CardResponseModel>>& cards);
    void HandleDeckResponse(const DeckResponseModel& model);
    void HandleBuildingResponse(const BuildingResponseModel& model);
    void HandleShopResponse(const ShopResponseModel& model);
    void HandleMissionsResponse(const MissionResponseModel& model) { missionModel = model; }
    void HandlePostResponse(const PostResponseModel& model) { postModel = model; }
    void HandlePostReceiveResponse(const PostReceiveResponseModel& model);
    /// Takes as many levels as there are buildings, without notifying. True when one of them changed.
    bool SetBuildingLevels(std::span<const int> levels);
    /// After a deal that the server may or may not have carried out: reads the player's totals, cards, box keys and
    /// buildings again, and tells the screens. Building levels that the building screen has yet to save stay.
    Task<> ReadStateAgain();
    /// Takes the totals of an answer that holds the whole player as the server has them, and tells the screens.
    void TakeTotals(const PlayerDataResponseModel& model);

    bool IsCurrentScene(ISceneController::Kind kind) const { return currentScene && currentScene->kind() == kind; }
    /// The running scene's message box; null when there is none.
    Popup* GetPopup() const { return currentScene ? currentScene->GetPopup() : nullptr; }
    void ShowLoading(bool shown);

    // In development mode only.
    void CardLevelDevSet(int id, int level);
    void BuildingLevelDevSet(int id, int level);

    /// Rolls a box of level 1 to 3 from the player's own cards. Nothing is granted.
    std::vector<ShopItemData> GetGachaData(int gachaLevel) const;

private:
    struct Listener
    {
        CallbackType type;
        Callback<> callback;
    };

    void ApplyCardLevelUp(const CardResponseModel& answer);
    void TakeCardsReadAgain(const CardListResponseModel& model);
    void TakeBuildingsReadAgain(const BuildingResponseModel& model);

    /// A removed listener leaves an empty entry, which is swept up when nothing is being shot.
    std::vector<Listener> _callbacks;
    int _shootingDepth = 0;
    int _holdDepth = 0;
    /// The kinds of change that a hold keeps back, in the order in which they came.
    std::vector<CallbackType> _held;
    bool _inited = false;
    /// A reading again is about to go out.
    bool _readAgainDue = false;
};

} // namespace ox
