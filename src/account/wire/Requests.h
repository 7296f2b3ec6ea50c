#pragma once

#include "engine/core/JsonFields.h"

#include <string>
#include <vector>

// The bodies of requests to the game server. Field names and their order are the protocol.
namespace ox
{

inline constexpr int DeckSize = 6;
inline constexpr int DeckPresetCount = 3;
inline constexpr int BuildingCount = 6;
/// The longest name of a king or a fortrel, in UTF-16 units.
inline constexpr int MAX_NAME_LENGTH = 10;

struct LoginRequestModel
{
    std::string locale;
    std::string platform;
    std::string deviceInfo;
    std::string version;
    OX_JSON_FIELDS(locale, platform, deviceInfo, version)
};

struct RegisterRequestModel
{
    /// A `Constants::AccountType`.
    int type = 0;
    /// The sign-in id.
    std::string id;
    std::string userName;
    std::string fortrelName;
    /// The titles that follow the names in Korean, counted from 1.
    int kingPostfix = 0;
    int fortrelPostfix = 0;
    OX_JSON_FIELDS(type, id, userName, fortrelName, kingPostfix, fortrelPostfix)
};

struct ChangeNicknameRequestModel
{
    std::string userName;
    std::string fortrelName;
    int kingPostfix = 0;
    int fortrelPostfix = 0;
    OX_JSON_FIELDS(userName, fortrelName, kingPostfix, fortrelPostfix)
};

struct TransferRequestModel
{
    /// The sign-in that the account moves to.
    int type = 0;
    std::string id;
    std::string secretCode;
    OX_JSON_FIELDS(type, id, secretCode)
};

/// Each call fills only what it needs: a slot, a hero, or the whole deck.
struct DeckRequestModel
{
    int presetIdx = 0;
    int idx = 0;
    int unitId = 0;
    std::vector<int> deck = std::vector<int>(DeckSize);
    OX_JSON_FIELDS(presetIdx, idx, unitId, deck)
};

/// One building by `idx` and `level`, or all of them by `levels`.
struct BuildingRequestModel
{
    int idx = 0;
    int level = 0;
    std::vector<int> levels = std::vector<int>(BuildingCount);
    OX_JSON_FIELDS(idx, level, levels)
};

struct GameStartRequestModel
{
    int theme = 0;
    int currentDeckPreset = 0;
    /// The plain sum of the elite settings.
    int eliteLevel = 0;
    OX_JSON_FIELDS(theme, currentDeckPreset, eliteLevel)
};

struct BuyRequestModel
{
    int itemId = 0;
    /// A daily offer is found by `idx`; 6 and 7 are the free openings of the first two boxes.
    bool daily = false;
    int idx = 0;
    /// The hero that the purchase is for; 0 for none.
    int targetUnit = 0;
    OX_JSON_FIELDS(itemId, daily, idx, targetUnit)
};

struct MissionRewardRequestModel
{
    int missionId = 0;
    OX_JSON_FIELDS(missionId)
};

struct PostReceiveRequestModel
{
    int postId = 0;
    bool receiveAll = false;
    /// The hero chosen for a gift of experience.
    int targetUnit = 0;
    OX_JSON_FIELDS(postId, receiveAll, targetUnit)
};

struct AdRequestModel
{
    /// The network that showed the advert.
    std::string platform;
    /// What it paid for: "Merchant", "Revive", "GameOverAdBonus" or "BuyHeart".
    std::string type;
    OX_JSON_FIELDS(platform, type)
};

/// The argument of the development calls. It is never sent.
struct TestRequestModel
{
    int value = 0;
    int value2 = 0;
    OX_JSON_FIELDS(value, value2)
};

} // namespace ox
