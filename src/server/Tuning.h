#pragma once

#include "engine/core/DateTime.h"

#include <vector>

namespace ox::server
{

/// The numbers that the server alone decides. Datas/Server.xml holds and explains them.
struct Tuning
{
    struct RunPay
    {
        int perStage = 0;
        int forWin = 0;
    };

    struct DailyOffer
    {
        int itemId = 0;
        int exp = 0;
        bool free = false;
    };

    struct BoxOdds
    {
        int expDraws = 0;
        int newHeroPercent = 0;
        int cashPercent = 0;
        int cash = 0;
    };

    /// Loads the tables too. Throws a ContentError for a value that is missing or out of its range.
    static Tuning Load();

    TimeSpan tokenLife;
    /// How long an expired token is still known as one, so that the game renews it by itself.
    TimeSpan expiredTokenKept;
    TimeSpan transferCodeLife;
    /// How long the answer to a deal is kept under its key, and so how long a deal sent again is known.
    TimeSpan dealKeyLife;
    /// How long after midnight UTC a day begins.
    TimeSpan dayStart;

    int startGold = 0;
    int startCash = 0;
    std::vector<int> startHeroes;
    int welcomeGold = 0;
    TimeSpan welcomePostLife;

    RunPay runGold;
    RunPay runExp;
    int percentPerLaterTheme = 0;
    int rankingRows = 0;

    std::vector<DailyOffer> dailyOffers;
    std::vector<BoxOdds> boxes;
    int secondBoxFreeEveryDays = 0;
    int adHeartRefillsPerDay = 0;

    int missionsPerDay = 0;
};

} // namespace ox::server
