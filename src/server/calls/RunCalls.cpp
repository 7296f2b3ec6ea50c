/*
 * Starts runs, settles their reports, sells revives and tells the ranking. GameStart takes the
 * hearts and stores a run under a random id, and GameComplete must name that id to be paid. The
 * report is checked against the stored run before it touches records, missions, gold or exp. The
 * bonus kept in adBonus lets a later advert call pay the same sum again.
 */
#include "server/calls/Calls.h"

#include "engine/core/Crypto.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceTheme.h"
#include "server/rules/FinishedRun.h"
#include "server/rules/Missions.h"

#include <algorithm>

namespace ox::server
{
namespace
{

constexpr int NoRank = -1;
// Written as hex, this gives an id of 32 digits.
constexpr std::size_t GameIdBytes = 16;

bool IsUnlocked(int theme, const Account& account)
{
    // The theme after the best cleared one is open too, up to the highest enabled. With a best of
    // 3 and 5 enabled, themes 1 to 4 can be played; a new account with a best of 0 gets theme 1.
    return theme >= 1 && theme <= std::min(account.bestClearedTheme + 1, ResourceTheme::HighestEnabled(true));
}

/// Takes the report for a run that was started here, once.
void CloseRun(Call& call, const Account& account, const FinishedRun& report)
{
    std::optional<Store::Run> run = call.store.FindRun(account.uid, report.gameId);
    Require(run.has_value(), Refusal::UnknownRun);
    Require(!run->reported, Refusal::RepeatedReport);
    // All three checks come before the run is marked, so a report refused as impossible does not
    // use the run up.
    Require(report.IsPossible(run->theme, run->eliteLevel), Refusal::ImpossibleReport);

    run->reported = true;
    call.store.SaveRun(account.uid, report.gameId, *run);
}

RunReward RewardFor(const FinishedRun& run, const Tuning& tuning)
{
    const double themePercent = 100 + tuning.percentPerLaterTheme * (run.theme - 1);
    const double elitePercent = 100 + RewardPercentPerElitePoint * run.eliteTotal();
    const auto earned = [&](Tuning::RunPay pay) {
        const int base = pay.perStage * run.stage + (run.win ? pay.forWin : 0);
        // The percentages multiply each other. A base of 100 at 120 and 150 percent gives 100 *
        // 120 * 150 / 10000 = 180. Rounding happens once, at the end.
        return RoundToInt(base * themePercent * elitePercent / (100 * 100));
    };
    return {earned(tuning.runGold), earned(tuning.runExp)};
}

/// The result window works out the same figure, so the arithmetic must match it to the coin.
int WithClearBonus(int gold, const Account& account)
{
    const std::vector<const ResourceBuilding*> buildings = ResourceBuilding::GetAll();
    const ResourceBuilding* giver =
        Utility::Find(buildings, [](const ResourceBuilding* building) { return building->HasEffect("ClearBonus"); });
    if (!giver)
        return gold;

    // Levels are kept in the order of the table, whatever the ids.
    const int level = Utility::At(account.buildingLevels, Utility::GetIndex(buildings, giver));
    const int percent = ToInt(giver->GetEffectValue("ClearBonus", level));
    // With 200 gold and 15 percent this gives 230. The sum is done in float, and a change to
    // double or to another order could round differently from the result window.
    return RoundToInt((static_cast<float>(percent) / 100 + 1) * static_cast<float>(gold));
}

void KeepRecords(const FinishedRun& run, Account& account)
{
    // A lost run still counts the stages that it cleared. The win count, the best theme and the
    // elite record need a win.
    for (const ResourceStage* stage : run.clearedStages())
        account.bestClearedStage = std::max(account.bestClearedStage, stage->id);
    if (!run.win)
        return;

    ++account.winCount;
    account.bestClearedTheme = std::max(account.bestClearedTheme, run.theme);
    if (std::ssize(account.eliteRecord) < run.theme)
        account.eliteRecord.resize(run.theme);
    int& record = account.eliteRecord[run.theme - 1];
    record = std::max(record, run.eliteTotal());
}

GameResponseModel DescribeStanding(const Account& account)
{
    GameResponseModel answer;
    answer.playerGold = account.gold;
    answer.playerLevel = account.level;
    answer.playerExp = account.exp;
    answer.playerCash = account.cash;
    return answer;
}

} // namespace

GameStartResponseModel GameStart(Call& call, Account& account)
{
    const auto request = call.Body<GameStartRequestModel>();
    // The level is the plain sum of the elite settings, so its ceiling is their number times the
    // highest value of one. IsPossible compares the reported settings with this sum.
    Require(request.eliteLevel >= 0 && request.eliteLevel <= EliteSettingCount * MaxEliteSetting, Refusal::BadRequest);
    Require(IsUnlocked(request.theme, account), Refusal::ThemeLocked);
    for (const int unitId : account.SelectDeck(request.currentDeckPreset))
        Require(account.Owns(unitId), Refusal::DeckNotFull);
    account.PayHearts(RunHearts, call.now);

    GameStartResponseModel answer;
    answer.heart = account.heart;
    answer.lastHeartTime = account.lastHeartTime.ToIso();
    answer.buildingLevels = account.buildingLevels;
    answer.cards = GetAllCards(call, account).cards;
    answer.gameId = Crypto::ToHex(Random::CryptoBytes(GameIdBytes));
    call.store.SaveRun(account.uid, answer.gameId, {request.theme, request.eliteLevel});
    return answer;
}

GameResponseModel GameComplete(Call& call, Account& account)
{
    const auto run = call.Body<FinishedRun>();
    ++account.playedCount;
    // The tutorial can be played at will, so it pays nothing.
    if (run.theme == TutorialTheme)
    {
        // Clearing the bonus keeps an advert after the tutorial from paying for an earlier run.
        // The played count has already gone up.
        account.adBonus = {};
        return DescribeStanding(account);
    }

    // This must stay ahead of the lines below: KeepRecords uses the theme as an index and relies
    // on it being one that GameStart let through.
    CloseRun(call, account, run);
    KeepRecords(run, account);
    Missions::CountRun(account, run, call.now);

    const RunReward earned = RewardFor(run, call.tuning);
    account.adBonus = {WithClearBonus(earned.gold, account), earned.exp};
    account.Receive(account.adBonus);

    GameResponseModel answer = DescribeStanding(account);
    // The answer carries the gold before the clear bonus, while the account has received it with
    // the bonus.
    answer.addGold = earned.gold;
    answer.addExp = earned.exp;
    // The score is offered to the store only if the run is ranked, because the second operand is
    // skipped otherwise.
    answer.rankedIn = run.isRanked() && call.store.OfferScore(account.uid, run.theme, run.eliteRankingScore);
    return answer;
}

GameResponseModel GameRevive(Call&, Account& account)
{
    account.PayCash(ReviveCash);
    return DescribeStanding(account);
}

RankingResponseModel GetRanking(Call& call, Account& account)
{
    // There is no cache here, so "useCache" makes no difference.
    const std::optional<int> theme = ParseInt(call.request.Parameter("theme"));
    Require(theme.has_value(), Refusal::BadRequest);

    RankingResponseModel answer;
    answer.rankingType = "Elite";
    answer.ranking = call.store.TopScores(*theme, call.tuning.rankingRows);
    // A player without a score in this theme still gets a row, with their name and NoRank.
    answer.playerRank = call.store.FindScore(account.uid, *theme).value_or(RankingData{NoRank, account.name});
    return answer;
}

} // namespace ox::server
