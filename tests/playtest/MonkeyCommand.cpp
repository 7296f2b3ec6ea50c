#include "account/wire/Rules.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/Format.h"
#include "engine/graphics/Screenshot.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Collections.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "playtest/Wayfinder.h"
#include "support/game/Runs.h"

#include <set>

namespace ox::playtest
{
namespace
{

/// How many frames the monkey has in one trial, and at a stretch.
constexpr int TrialFrames = 20'000;
constexpr int LongestSpellFrames = 1500;

/// Time for the top bar to have counted up.
constexpr float CountingSeconds = 5;

struct Tally
{
    /// Only those in which the monkey had the controls.
    std::map<std::string, int> framesByScene;
    std::set<std::string> controls;
};

/// To any stage, with silver to play with. Half of these runs end in the ranking stage.
void LeapIntoARun(Playthrough& play, Wayfinder& guide)
{
    guide.GoHome();
    const int elite = play.Chance(0.5f) ? Rules::MaxEliteSetting : 0;
    Runs::Start(play.game, {.eliteLevels = {elite, elite, elite, elite}});
    guide.bot.WaitForPreparation();

    const int stages = static_cast<int>(Scene_Game::Instance->resStages().size());
    Runs::Resume(play.game, [&](SaveGameData& save) {
        save.stage = play.Chance(0.3f) ? stages : play.random.Range(1, stages);
        save.gold = play.random.Range(0, 400);
    });
}

void Begin(Playthrough& play, Wayfinder& guide)
{
    play.SetLatency(play.Chance(0.5f) ? 0 : 2.5f);
    if (play.Chance(0.25f))
        return play.Relaunch();

    play.LaunchAsKnownPlayer();
    if (play.Chance(0.4f))
        LeapIntoARun(play, guide);
}

/// The monkey alone would rarely get through a login or far into a run, so a sensible player takes turns with it.
void HelpOn(Playthrough& play, Wayfinder& guide)
{
    if (!Scene_Game::Instance && play.Chance(0.5f))
        play.Survive(
            [&] { play.Chance(0.5f) ? guide.StartRun() : guide.Run(Utility::Pick(AllErrands(), play.random)); });
    for (int steps = play.random.Range(0, Scene_Game::Instance ? 100 : 4); steps > 0; --steps)
        play.Survive([&] { guide.TakeStep(); });
}

void CheckHome(Playthrough& play, const Wayfinder& guide)
{
    play.ledger.CheckNothingWasDoneTwice();
    play.player.Wait(CountingSeconds);
    if (!guide.IsAtHome())
        return;

    const server::Account account = play.ServerAccount().value();
    Ledger::CheckInStep(account);
    for (const auto& [label, amount] : {std::pair("GoldText", account.gold), {"CashText", account.cash}})
        Require(play.player.TextOf(label) == ToString(amount),
                Format("{0} reads {1}, not {2}", label, play.player.TextOf(label), amount));
}

void PlayTrial(std::uint64_t seed, int frames, Tally& tally)
{
    Playthrough play(seed);
    Wayfinder guide(play);
    Monkey monkey(play);
    Begin(play, guide);

    while (frames > 0)
    {
        const int spellEnd = std::max(0, frames - play.random.Range(1, LongestSpellFrames));
        play.afterFrame = [&] {
            --frames;
            ++tally.framesByScene[Scene::name()];
        };
        while (frames > spellEnd)
            play.Survive([&] { monkey.Act(); });
        play.afterFrame = nullptr;
        HelpOn(play, guide);
        if (guide.IsAtHome())
            play.Survive([&] { CheckHome(play, guide); });
    }
    for (const auto& [path, count] : monkey.touches())
        tally.controls.insert(path);

    // Whatever state the monkey has left must also be fit to be drawn.
    Screenshot::Take();
    guide.GoHome();
    CheckHome(play, guide);
}

} // namespace

std::string PlayMonkey(Trials& trials, const MonkeyOptions& options)
{
    Tally tally;
    for (int left = options.frames; left > 0; left -= TrialFrames)
        trials.Run([&](std::uint64_t seed) { PlayTrial(seed, std::min(left, TrialFrames), tally); });

    for (const std::string& path : tally.controls)
        Log::Info("Touched {}", path);
    return fmt::format("{} frames of random input on {} different controls", PrintCounts(tally.framesByScene),
                       tally.controls.size());
}

} // namespace ox::playtest
