#pragma once

#include "account/wire/Responses.h"
#include "account/wire/Rules.h"

namespace ox::server
{

using namespace Rules;

/// Adds to a total, which stops at the largest number instead of wrapping round.
void AddTo(int& total, int amount);

/// A date that can be stored.
struct Moment : DateTime
{
    Moment(DateTime time = {}) : DateTime(time) {}
    OX_JSON_FIELDS(milliseconds)
};

struct Card
{
    int unitId = 0;
    int level = 1;
    int exp = 0;
    OX_JSON_FIELDS(unitId, level, exp)
};

/// A place among the shop's daily offers. Item 0 leaves it empty.
struct Offer
{
    int itemId = 0;
    int unitId = 0;
    int count = 0;
    bool free = false;
    bool soldOut = false;
    OX_JSON_FIELDS(itemId, unitId, count, free, soldOut)
};

struct Box
{
    int keys = 0;
    /// Openings since the last upgraded one.
    int stack = 0;
    OX_JSON_FIELDS(keys, stack)
};

struct Mission
{
    int missionId = 0;
    int value = 0;
    bool claimed = false;
    Moment createdAt;
    OX_JSON_FIELDS(missionId, value, claimed, createdAt)
};

struct Post
{
    /// `Account::SendPost` gives it.
    int id = 0;
    std::string type = "Gift";
    /// String keys.
    std::string title = "WelcomePostTitle";
    std::string text = "WelcomePostText";
    /// "Gold", "Cash", "PaidCash", "Heart", "UnitExp", or "Key" with the box as `rewardId`.
    std::string rewardType;
    int rewardId = 0;
    int rewardAmount = 0;
    Moment untilAt = DateTime::Now() + TimeSpan::FromDays(7);
    OX_JSON_FIELDS(id, type, title, text, rewardType, rewardId, rewardAmount, untilAt)
};

struct RunReward
{
    int gold = 0;
    int exp = 0;
    OX_JSON_FIELDS(gold, exp)
};

/// All that a player has. It is stored as one JSON document, so a new field needs only a default.
struct Account
{
    bool Owns(int unitId) const;
    /// Refuses the call unless the hero is owned.
    Card& GetCard(int unitId);
    /// The same, and the hero must be below the level cap.
    Card& GetGrowingCard(int unitId);
    /// Makes a preset the one in use.
    std::vector<int>& SelectDeck(int preset);
    /// By its shop item.
    Box& GetBox(int itemId);
    /// The best elite total with which the theme was won; -1 when it never was.
    int BestElite(int theme) const;

    /// Each refuses the call when the player has too little.
    void PayGold(int amount);
    void PayCash(int amount);
    void PayHearts(int amount, DateTime now);

    /// Adds "Gold", "Cash", "PaidCash" or "Heart".
    void Give(std::string_view currency, int amount);
    void Receive(RunReward reward);
    void RecoverHearts(DateTime now);
    void SendPost(Post post);

    /// The public id, by which the database knows the account too.
    std::string uid;
    std::string name;
    std::string fortrelName;
    int kingPostfix = 1;
    int fortrelPostfix = 1;
    bool hasFreeRename = true;

    int level = 1;
    int exp = 0;
    int gold = 0;
    int cash = 0;
    int heart = MaxHeart;
    Moment lastHeartTime;

    std::vector<Card> cards;
    std::vector<std::vector<int>> decks;
    int currentDeckPreset = 0;
    std::vector<int> buildingLevels = std::vector<int>(BuildingCount);
    int buildingPoint = 0;

    int playedCount = 0;
    int winCount = 0;
    /// The id of a stage record.
    int bestClearedStage = 0;
    /// The theme after it is unlocked too.
    int bestClearedTheme = 0;
    /// The best elite total of theme t, at index t - 1.
    std::vector<int> eliteRecord = std::vector<int>(10);
    /// What the last run paid, until an advert has paid it again.
    RunReward adBonus;

    /// When offers, advert refills and daily missions are next renewed.
    Moment tomorrow;
    /// The daily offers, then the free openings of the first two boxes.
    std::vector<Offer> offers = std::vector<Offer>(DailyItemCount);
    std::vector<Box> boxes = std::vector<Box>(BoxCount);
    Moment nextBox2FreeTime;
    int remainAdHeart = 0;

    std::vector<Mission> missions;
    /// The shop item that describes the present goal.
    int missionGoal = 0;
    int missionKeyStack = 0;

    std::vector<Post> posts;
    int lastPostId = 0;

    OX_JSON_FIELDS(uid, name, fortrelName, kingPostfix, fortrelPostfix, hasFreeRename, level, exp, gold, cash, heart,
                   lastHeartTime, cards, decks, currentDeckPreset, buildingLevels, buildingPoint, playedCount, winCount,
                   bestClearedStage, bestClearedTheme, eliteRecord, adBonus, tomorrow, offers, boxes, nextBox2FreeTime,
                   remainAdHeart, missions, missionGoal, missionKeyStack, posts, lastPostId)
};

} // namespace ox::server
