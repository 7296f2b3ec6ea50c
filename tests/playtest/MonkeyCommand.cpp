#include "battle/flow/Scene_Game.h"
#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "playtest/Playthrough.h"
#include "playtest/Wayfinder.h"

#include <set>

namespace ox::playtest
{
namespace
{

/// How many frames the monkey has in one trial, and at a stretch.
constexpr int TrialFrames = 20'000;
constexpr int LongestSpellFrames = 1500;

struct Tally
{
    /// Only those in which the monkey had the controls.
    std::map<std::string, int> framesByScene;
    std::set<std::string> controls;
};

void Begin(Playthrough& play, Wayfinder& guide)
{
    play.SetLatency(play.Chance(0.5f) ? 0 : 2.5f);
    if (play.Chance(0.25f))
        return play.Relaunch();

    play.LaunchAsKnownPlayer();
    if (play.Chance(0.5f))
        guide.StartRun();
}

/// The monkey alone would rarely get through a login or far into a run, so a sensible player takes turns with it.
void HelpOn(Playthrough& play, Wayfinder& guide)
{
    for (int steps = play.random.Range(0, Scene_Game::Instance ? 250 : 8); steps > 0; --steps)
        play.Survive([&] { guide.TakeStep(); });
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
    }
    for (const auto& [path, count] : monkey.touches())
        tally.controls.insert(path);

    guide.GoHome();
    play.ledger.CheckNothingWasDoneTwice();
    Ledger::CheckInStep(play.ServerAccount().value());
}

} // namespace

std::string PlayMonkey(Trials& trials, const MonkeyOptions& options)
{
    Tally tally;
    for (int left = options.frames; left > 0; left -= TrialFrames)
        trials.Run([&](std::uint64_t seed) { PlayTrial(seed, std::min(left, TrialFrames), tally); });

    return fmt::format("{} frames of random input on {} different controls", PrintCounts(tally.framesByScene),
                       tally.controls.size());
}

} // namespace ox::playtest
