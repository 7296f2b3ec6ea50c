#include "battle/board/items/ItemUnit.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "lobby/shop/GachaPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "playtest/Wayfinder.h"
#include "support/game/ScriptedPeer.h"

#include <fmt/ranges.h>

#include <set>

namespace ox::playtest
{
namespace
{

constexpr int CrashesPerTrial = 10;
/// The most frames that a process lives, and that it outlives a request which has set its end.
constexpr int LongestLife = 12'000;
constexpr int LongestFuse = 150;
/// How long a deal's answer may be held back, so that the process can end while it is on its way.
constexpr float LongestHeldAnswerSeconds = 2.5f;
constexpr int ShortestFuseOverAnAnswer = 1;
constexpr int LongestFuseOverAnAnswer = 60;

/// What the player would notice to be different in a run. Positions are left out: moving a piece does not save.
struct Standing
{
    int stage = 0;
    int life = 0;
    int gold = 0;
    int slots = 0;
    std::multiset<std::string> heroes;
    std::multiset<std::string> enemies;
    std::multiset<int> items;

    bool operator==(const Standing&) const = default;
    std::string text() const
    {
        return fmt::format("stage {}, {} lives, {} silver, {} slots, heroes {}, enemies {}, items {}", stage, life,
                           gold, slots, heroes, enemies, items);
    }
};

std::string Describe(int id, int level, const std::multiset<int>& items)
{
    return fmt::format("{} at level {} with {}", id, level, items);
}

std::multiset<int> IdsOf(const std::vector<SaveItemData>& items)
{
    std::multiset<int> ids;
    for (const SaveItemData& item : items)
        ids.insert(item.id);
    return ids;
}

std::multiset<int> IdsOf(const std::vector<ItemPtr>& items)
{
    std::multiset<int> ids;
    for (const ItemPtr& item : items)
        ids.insert(item->resItem->id);
    return ids;
}

Standing StandingOf(const SaveGameData& save)
{
    Standing standing{save.stage, save.life, save.gold, save.slot + save.slotBonus};
    for (const auto* heroes : {&save.fieldUnits, &save.waitingUnits})
        for (const SaveUnitData& hero : *heroes)
            standing.heroes.insert(Describe(hero.id, hero.level, IdsOf(hero.items)));
    for (const SaveUnitData& enemy : save.enemies)
        standing.enemies.insert(Describe(enemy.id, enemy.level, IdsOf(enemy.items)));
    standing.items = IdsOf(save.items);
    standing.items.merge(IdsOf(save.itemQueue));
    return standing;
}

/// Laying a rune, like a move, does not save, and the saved run keeps no tile buffs: a rune laid since the last save
/// still lies on the bench in it, and comes back there when the run resumes.
void CountRunesLaidSinceTheSave(Standing& shown, const Standing& saved, const Scene_Game& run)
{
    for (const TileBuffInfo& buff : run.tileBuffs())
    {
        const int id = buff.resItem->id;
        const bool isFresh = buff.remainStage == buff.resItem->GetValueInt("StageCount", 1);
        if (isFresh && saved.items.count(id) > shown.items.count(id))
            shown.items.insert(id);
    }
}

Standing StandingOf(const Scene_Game& run)
{
    Standing standing{run.stage(), run.life(), run.gold(), run.maxUnitCount()};
    for (const auto& hero : run.GetAllPlayerUnits())
        standing.heroes.insert(Describe(hero->resUnit->id, hero->level(), IdsOf(hero->items)));
    for (const auto& enemy : run.enemies)
        standing.enemies.insert(Describe(enemy->resUnit->id, enemy->level(), IdsOf(enemy->items)));
    standing.items = IdsOf(run.itemQueue());
    for (const auto& piece : run.items)
        standing.items.insert(piece->item->resItem->id);
    return standing;
}

constexpr float DeletionChance = 0.03f;
constexpr float AnswerPatienceSeconds = 60;

/// The player deletes the account. The sensible player then registers a new one under the same sign-in id.
void DeleteTheAccount(Driver& player, RandomStream&)
{
    player.Tap("SettingsButton");
    player.Tap("Delete");
    player.Tap("Popup/Yes");
    player.Type("Phrase", L("DeleteAccountConfirmMessage"));
    player.Tap("ConfirmDeletion/Confirm");
    player.WaitUntil([] { return Http::pendingCount() == 0; }, AnswerPatienceSeconds, "the server");
}

/// A call that changes what the server holds, such as "POST /shop", but for the sign-ins and the heart clock's poll.
bool IsDealOnTheWire(const HttpRequest& request)
{
    const std::string_view path = PathOf(request);
    return request.method != "GET" && !path.starts_with("/auth") && path != "/player/heart/recover";
}

struct DealOnItsWay
{
    std::string call;
    std::string key;
    /// When its answer reaches the game, on the frame clock's real time.
    double heardAt = 0;
};

struct Tally
{
    std::map<std::string, int> crashesByScene;
    /// Crashes while the answer to a deal had not reached the game, by the deal's call.
    std::map<std::string, int> crashesInDeals;
    int resumes = 0;
    int runsPaid = 0;
    int boxesReplayed = 0;
    int boxesUnheardOf = 0;
    int deletions = 0;
};

/// A player goes about the game, and its process is dropped again and again.
class CrashTrial
{
public:
    CrashTrial(std::uint64_t seed, Tally& tally) : _play(seed), _tally(tally) {}

    void Play(int crashes)
    {
        _play.LaunchAsKnownPlayer();
        _guide.bot.revival =
            Utility::Pick(std::array{Bot::Revival::Accept, Bot::Revival::Pay, Bot::Revival::Decline}, _play.random);
        _play.network.beforeSend = [this](HttpExchange& exchange) { Hear(exchange); };
        _play.network.afterAnswer = [this](HttpExchange& exchange) { NoteBoxes(exchange); };
        _play.afterFrame = [this] { Watch(); };

        for (_crashesLeft = crashes, LightFuse(); _crashesLeft > 0;)
            _play.Survive([this] { GoAbout(); });
        _guide.GoHome();
        Settle();
    }

private:
    /// A box, from its purchase until all that it held has been shown.
    enum class Box
    {
        None,
        OnItsWay,
        Owed,
        Interrupted,
    };

    void GoAbout()
    {
        if (_play.Chance(DeletionChance))
            _guide.Run({"deletion", DeleteTheAccount});
        else if (_play.Chance(0.4f))
            _guide.Run({"box", OpenABox});
        else if (_play.Chance(0.6f))
            _guide.Run(Utility::Pick(AllErrands(), _play.random));
        else
            _guide.StartRun();
    }

    void LightFuse() { _framesLeft = _play.random.Range(1, _play.Chance(0.2f) ? LongestLife / 30 : LongestLife); }

    /// The moments around a deal are few, and the most delicate: the process often ends while one is on its way.
    void Hear(HttpExchange& exchange)
    {
        exchange.delaySeconds = _play.Chance(0.5f) ? 0 : _play.random.Value();
        if (!IsDealOnTheWire(exchange.request))
            return;
        const std::string call = exchange.request.method + " " + std::string(PathOf(exchange.request));
        if (_play.Chance(0.4f))
        {
            exchange.delaySeconds = _play.random.Range(0.5f, LongestHeldAnswerSeconds);
            _framesLeft = _play.random.Range(ShortestFuseOverAnAnswer, LongestFuseOverAnAnswer);
        }
        else if (_play.Chance(0.4f))
            _framesLeft = _play.random.Range(1, LongestFuse);
        _onItsWay.push_back({call, DealKey(exchange.request), Time::realTime() + exchange.delaySeconds});
        // Not when the lobby sends again one that was left open.
        if (call == "POST /game/revive" && Scene::name() == SceneName::Game)
        {
            _reviveSent = true;
            _revivesBeforeSending = _play.ledger.SuccessesOf(call);
        }
    }

    /// The deals whose answers the game had not heard when it ended.
    std::vector<DealOnItsWay> DealsOnTheirWay() const
    {
        std::vector<DealOnItsWay> deals;
        for (const DealOnItsWay& deal : _onItsWay)
            if (Time::realTime() < deal.heardAt)
                deals.push_back(deal);
        return deals;
    }

    void NoteBoxes(const HttpExchange& exchange)
    {
        const auto answer = FromJson<BuyResponseModel>(exchange.response->text);
        if (PathOf(exchange.request) == "/shop" && answer && !answer->gachas.empty())
            _hasSkippedBox |= std::exchange(_box, Box::OnItsWay) != Box::None;
    }

    void WatchBox(const GachaPanel& window)
    {
        if (_box == Box::OnItsWay && (window.IsActive() || Http::pendingCount() == 0))
            _box = Box::Owed;
        if (_box == Box::None || !window.IsActive() || !window.resultPanel->IsActive())
            return;
        _tally.boxesReplayed += _box == Box::Interrupted;
        _box = Box::None;
    }

    void Watch()
    {
        if (ShopPanel::Instance)
            WatchBox(*ShopPanel::Instance->gachaPanel);
        if (Scene_Game::Instance)
            WatchRun(*Scene_Game::Instance);
        if (_play.ledger.SuccessesOf("DELETE /player") != _deletions)
            ForgetTheAccount();
        if (_crashesLeft > 0 && --_framesLeft <= 0)
            Crash();
    }

    void WatchRun(const Scene_Game& run)
    {
        if (auto saved = std::exchange(_savedRun, std::nullopt))
        {
            // A revive paid for as the process ended, its answer unheard, is given at the next launch, once.
            if (std::exchange(_reviveInQuestion, false) && saved->life == 0 &&
                _play.ledger.SuccessesOf("POST /game/revive") > _revivesBeforeSending)
                saved->life = 1;
            const Standing resumed = StandingOf(run);
            Require(resumed == *saved, fmt::format("Saved: {}. Resumed: {}", saved->text(), resumed.text()));
            ++_tally.resumes;
        }
        const std::string& gameId = run.gameCompleteRequestModel.gameId;
        if (Bot::turn() == Bot::Turn::Preparation && _play.ledger.HasStarted(gameId))
            _runs.insert(gameId);
    }

    /// A start that the server carries out, before the end or at the next launch, is a run that the player gets: all
    /// but one whose process ends for the last time, which is not played on. So is one answered since the last end,
    /// whose run may not have been saved yet.
    void NoteDealsOnTheirWay()
    {
        std::set<std::string> calls;
        for (const DealOnItsWay& deal : DealsOnTheirWay())
            calls.insert(deal.call);
        for (const DealOnItsWay& deal : _onItsWay)
            if (deal.call == "POST /game/start" && _crashesLeft > 1)
                _startsOwed.insert(deal.key);
        _onItsWay.clear();
        for (const std::string& call : calls)
            ++_tally.crashesInDeals[call];
        _reviveInQuestion = std::exchange(_reviveSent, false) || _reviveInQuestion;
    }

    void CheckRunsOwedWereBegun() const
    {
        for (const std::string& key : _startsOwed)
            if (const std::optional<std::string> answer = _play.ledger.AnswerOf(key))
                Require(_runs.contains(FromJson<GameStartResponseModel>(*answer).value().gameId),
                        "A run that was paid for as the game ended was never begun");
    }

    void Crash()
    {
        ++_tally.crashesByScene[Scene::name()];
        NoteDealsOnTheirWay();
        --_crashesLeft;
        LightFuse();
        // The server has put a box's contents into the account, but only its answer could have named them.
        _tally.boxesUnheardOf += _box == Box::OnItsWay;
        _box = _box == Box::Owed || _box == Box::Interrupted ? Box::Interrupted : Box::None;
        // An account that the server has deleted leaves nothing to resume.
        if (GameManager::Get().logined && _play.ServerAccount())
            NoteSavedRun();
        throw ProcessEnded();
    }

    /// The server has deleted the account: its runs, boxes and starts are gone with it.
    void ForgetTheAccount()
    {
        _deletions = _play.ledger.SuccessesOf("DELETE /player");
        ++_tally.deletions;
        _savedRun.reset();
        _runs.clear();
        _startsOwed.clear();
        _reviveInQuestion = _reviveSent = false;
        _box = Box::None;
        _hasSkippedBox = false;
    }

    void NoteSavedRun()
    {
        const std::optional<SaveGameData> save = SavedRun::Read();
        _savedRun = save ? std::optional(StandingOf(*save)) : std::nullopt;
        if (Bot::turn() != Bot::Turn::Preparation)
            return;
        Standing shown = StandingOf(*Scene_Game::Instance);
        if (_savedRun)
            CountRunesLaidSinceTheSave(shown, *_savedRun, *Scene_Game::Instance);
        Require(_savedRun == shown,
                fmt::format("Shown: {}. Saved: {}", shown.text(), _savedRun.value_or(Standing()).text()));
    }

    /// The player has resumed every run, so all have come to an end.
    void Settle()
    {
        CheckRunsOwedWereBegun();
        Require(!_savedRun, "A saved run was not offered again");
        Require(_box == Box::None && !_hasSkippedBox, "A box was bought and never shown");
        for (const std::string& gameId : _runs)
            Require(_play.ledger.PaymentsFor(gameId) == 1, "A finished run was not paid exactly once");
        _tally.runsPaid += std::ssize(_runs);
        _play.ledger.CheckNothingWasDoneTwice();
        Ledger::CheckInStep(_play.ServerAccount().value());
    }

    Playthrough _play;
    Wayfinder _guide{_play};
    Tally& _tally;
    int _crashesLeft = 0;
    int _framesLeft = 0;
    /// What the next battle scene must begin with.
    std::optional<Standing> _savedRun;
    /// The ids of the runs that the server has started and that have come as far as a preparation.
    std::set<std::string> _runs;
    Box _box = Box::None;
    bool _hasSkippedBox = false;
    /// The deals heard since the last crash.
    std::vector<DealOnItsWay> _onItsWay;
    /// A revive was sent since the last crash, and the count of revives that the server had carried out before.
    bool _reviveSent = false;
    bool _reviveInQuestion = false;
    int _revivesBeforeSending = 0;
    int _deletions = 0;
    /// The keys of the starts that were on their way, or answered since the end before, as the process ended.
    std::set<std::string> _startsOwed;
};

} // namespace

std::string PlayCrashes(Trials& trials, const CrashOptions& options)
{
    Tally tally;
    for (int left = options.count; left > 0; left -= CrashesPerTrial)
        trials.Run([&](std::uint64_t seed) { CrashTrial(seed, tally).Play(std::min(left, CrashesPerTrial)); });

    const int crashes = PrintCounts(tally.crashesByScene);
    const int crashesInDeals = PrintCounts(tally.crashesInDeals);
    return fmt::format(
        "{} crashes, {} of them while a deal was on its way, {} runs resumed as saved, {} runs paid once, "
        "{} boxes shown again, {} granted without an answer, {} accounts deleted",
        crashes, crashesInDeals, tally.resumes, tally.runsPaid, tally.boxesReplayed, tally.boxesUnheardOf,
        tally.deletions);
}

} // namespace ox::playtest
