#pragma once

#include "account/wire/Requests.h"
#include "account/wire/ResponseModel.h"
#include "engine/core/DateTime.h"
#include "foundations/data/CardData.h"
#include "foundations/data/ResourceShopItem.h"

// The game server's answers. Field names and their order are the protocol.
//
// A list has whatever length the server gave it. Dates travel as text; the method with the same name and an underscore
// reads one, and has a fallback for a text that is empty or no date. Fields named `player...`, keys and stacks are
// the totals after the call.
namespace ox
{

/// Six offers, then the free openings of the first two boxes.
inline constexpr int DailyItemCount = 8;
inline constexpr int BoxCount = 3;
inline constexpr int GoldOfferCount = 3;

struct AuthResponseModel : ResponseModel
{
    std::string accessToken;
    std::string expiredAt;
    std::string serverTime;
    std::string blockedUntilAt;
    std::string blockedComment;
    OX_JSON_FIELDS_AFTER(ResponseModel, accessToken, expiredAt, serverTime, blockedUntilAt, blockedComment)

    /// Each falls back to the earliest date.
    DateTime expiredAt_() const;
    DateTime serverTime_() const;
    DateTime blockedUntilAt_() const;
};

struct PlayerDataResponseModel : ResponseModel
{
    /// Without their titles.
    std::string name;
    std::string fortrelName;
    int kingPostfix = 0;
    int fortrelPostfix = 0;
    /// The public id, which is not the sign-in id.
    std::string uid;
    int cash = 0;
    int gold = 0;
    int level = 0;
    int exp = 0;
    int heart = 0;
    std::string lastHeartTime;
    /// A stage record's id.
    int bestClearedStage = 0;
    int bestClearedTheme = 0;
    int currentDeckPreset = 0;
    int playedCount = 0;
    int winCount = 0;
    /// The best elite total won with in theme t, at index t - 1.
    std::vector<int> eliteRecord = std::vector<int>(10);
    /// The next daily reset.
    std::string tomorrow;
    bool hasFreeRename = false;
    OX_JSON_FIELDS_AFTER(ResponseModel, name, fortrelName, kingPostfix, fortrelPostfix, uid, cash, gold, level, exp,
                         heart, lastHeartTime, bestClearedStage, bestClearedTheme, currentDeckPreset, playedCount,
                         winCount, eliteRecord, tomorrow, hasFreeRename)

    /// Falls back to now.
    DateTime lastHeartTime_() const;
    /// Falls back to a day from now.
    DateTime tomorrow_() const;
};

/// A hero card: an entry of a list, or the answer to its level-up.
struct CardResponseModel : ResponseModel
{
    int unitId = 0;
    int level = 0;
    int exp = 0;
    int playerGold = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, unitId, level, exp, playerGold)

    /// With the level held to those that a card can have.
    CardData ToCardData() const;
};

struct CardListResponseModel : ResponseModel
{
    /// Every card that the player owns.
    std::optional<std::vector<CardResponseModel>> cards;
    OX_JSON_FIELDS_AFTER(ResponseModel, cards)
};

/// A deck preset.
struct DeckInfo
{
    /// Unit ids; 0 or less is an empty slot.
    std::vector<int> deck = std::vector<int>(DeckSize);
    OX_JSON_FIELDS(deck)
};

struct DeckResponseModel : ResponseModel
{
    std::vector<DeckInfo> deckInfos = std::vector<DeckInfo>(DeckPresetCount);
    OX_JSON_FIELDS_AFTER(ResponseModel, deckInfos)
};

struct BuildingResponseModel : ResponseModel
{
    std::vector<int> buildingLevels = std::vector<int>(BuildingCount);
    int buildingPoint = 0;
    int remainPoint = 0;
    int playerGold = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, buildingLevels, buildingPoint, remainPoint, playerGold)
};

/// An offer of the shop. One that the server left out has item id 0, which names no item.
struct ShopItemModel
{
    int itemId = 0;
    int unitId = 0;
    int count = 0;
    int price = 0;
    bool discount = false;
    bool free = false;
    bool soldOut = false;
    OX_JSON_FIELDS(itemId, unitId, count, price, discount, free, soldOut)

    /// Whether the two are the same offer. The price plays no part.
    bool CheckEqual(const ShopItemModel& other) const;
};

struct ShopResponseModel : ResponseModel
{
    std::vector<ShopItemModel> dailyItems = std::vector<ShopItemModel>(DailyItemCount);
    std::vector<ShopItemModel> gachaItems = std::vector<ShopItemModel>(BoxCount);
    std::vector<ShopItemModel> goldItems = std::vector<ShopItemModel>(GoldOfferCount);
    int box1Stack = 0, box2Stack = 0, box3Stack = 0;
    int box1Key = 0, box2Key = 0, box3Key = 0;
    /// How often an advert can still pay for hearts today.
    int remainAdHeart = 0;
    std::string nextRefreshTime;
    std::string nextBox2FreeTime;
    OX_JSON_FIELDS_AFTER(ResponseModel, dailyItems, gachaItems, goldItems, box1Stack, box2Stack, box3Stack, box1Key,
                         box2Key, box3Key, remainAdHeart, nextRefreshTime, nextBox2FreeTime)

    /// Falls back to a day from now.
    DateTime nextRefreshTime_() const;
    /// Falls back to a week from now.
    DateTime nextBox2FreeTime_() const;
};

/// One draw from a box.
struct GachaResult
{
    std::string type;
    int unitId = 0;
    int count = 0;
    OX_JSON_FIELDS(type, unitId, count)

    /// `UnitExp` for a name that is none of the types.
    ResourceShopItem::Type type_() const;
};

/// One opening of a box.
struct GachaResultCollection
{
    std::vector<GachaResult> gacha;
    bool upgrade = false;
    OX_JSON_FIELDS(gacha, upgrade)
};

struct BuyResponseModel : ResponseModel
{
    std::vector<GachaResultCollection> gachas;
    bool soldOut = false;
    int unitId = 0;
    /// That card's new total.
    int unitExp = 0;
    int playerGold = 0;
    int playerCash = 0;
    int playerHeart = 0;
    int playerRemainAdHeart = 0;
    int box1Stack = 0, box2Stack = 0, box3Stack = 0;
    int box1Key = 0, box2Key = 0, box3Key = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, gachas, soldOut, unitId, unitExp, playerGold, playerCash, playerHeart,
                         playerRemainAdHeart, box1Stack, box2Stack, box3Stack, box1Key, box2Key, box3Key)
};

/// The answer to a run's report, and to a revive.
struct GameResponseModel : ResponseModel
{
    int addGold = 0;
    int addExp = 0;
    int playerGold = 0;
    int playerLevel = 0;
    int playerExp = 0;
    bool rankedIn = false;
    /// The player's cash after the call.
    std::optional<int> playerCash;
    OX_JSON_FIELDS_AFTER(ResponseModel, addGold, addExp, playerGold, playerLevel, playerExp, rankedIn, playerCash)
};

struct GameStartResponseModel : ResponseModel
{
    /// What is left after paying for the run.
    int heart = 0;
    std::string lastHeartTime;
    std::vector<int> buildingLevels = std::vector<int>(BuildingCount);
    std::optional<std::vector<CardResponseModel>> cards;
    std::string gameId;
    OX_JSON_FIELDS_AFTER(ResponseModel, heart, lastHeartTime, buildingLevels, cards, gameId)

    /// Falls back to now.
    DateTime lastHeartTime_() const;
};

struct MissionData
{
    int missionId = 0;
    int value = 0;
    int goalValue = 0;
    /// The reward has been claimed.
    bool clear = false;
    std::string createdAt;
    OX_JSON_FIELDS(missionId, value, goalValue, clear, createdAt)

    /// Falls back to now.
    DateTime createdAt_() const;
};

struct MissionResponseModel : ResponseModel
{
    std::vector<MissionData> missions;
    /// The shop item that a full stack of mission keys earns.
    int missionGoal = 0;
    int missionKeyStack = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, missions, missionGoal, missionKeyStack)
};

struct MissionRewardResponseModel : ResponseModel
{
    int playerGold = 0;
    int playerCash = 0;
    int playerHeart = 0;
    /// The new `missionKeyStack` and `missionGoal`.
    int keyStack = 0;
    int goal = 0;
    int box1Key = 0, box2Key = 0, box3Key = 0;
    int unitId = 0;
    /// The experience added to that card.
    int unitExpCount = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, playerGold, playerCash, playerHeart, keyStack, goal, box1Key, box2Key, box3Key,
                         unitId, unitExpCount)
};

struct RankingData
{
    /// Below 0 for a player without a record.
    int rank = 0;
    std::string userName;
    int score = 0;
    OX_JSON_FIELDS(rank, userName, score)
};

struct RankingResponseModel : ResponseModel
{
    std::string rankingType;
    std::vector<RankingData> ranking;
    std::optional<RankingData> playerRank;
    OX_JSON_FIELDS_AFTER(ResponseModel, rankingType, ranking, playerRank)
};

/// A letter in the post box.
struct PostData
{
    int id = 0;
    std::string type;
    /// String keys.
    std::string title;
    std::string text;
    /// "UnitExp" asks the player to choose a hero first.
    std::string rewardType;
    int rewardId = 0;
    int rewardAmount = 0;
    std::string untilAt;
    OX_JSON_FIELDS(id, type, title, text, rewardType, rewardId, rewardAmount, untilAt)

    /// Falls back to a day from now.
    DateTime untilAt_() const;
};

struct PostResponseModel : ResponseModel
{
    std::vector<PostData> posts;
    OX_JSON_FIELDS_AFTER(ResponseModel, posts)
};

struct PostReceiveResponseModel : ResponseModel
{
    int playerGold = 0;
    int playerCash = 0;
    int playerHeart = 0;
    int box1Key = 0, box2Key = 0, box3Key = 0;
    int targetUnit = 0;
    /// That card's new total.
    int unitExp = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, playerGold, playerCash, playerHeart, box1Key, box2Key, box3Key, targetUnit,
                         unitExp)
};

struct ChangeNicknameResponseModel : ResponseModel
{
    int playerCash = 0;
    OX_JSON_FIELDS_AFTER(ResponseModel, playerCash)
};

struct TransferCodeResponseModel : ResponseModel
{
    std::string secretCode;
    OX_JSON_FIELDS_AFTER(ResponseModel, secretCode)
};

} // namespace ox
