#include "account/player/ZorvPrefs.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "playtest/Commands.h"
#include "support/game/GameSimulation.h"

namespace ox::playtest
{
namespace
{

/// Long enough for a window to have come to rest.
constexpr float RestSeconds = 0.6f;

/// Plays without a window, and prints what it does for another program to do the same in one.
class Recorder
{
public:
    explicit Recorder(std::uint64_t seed) : _game(seed) { _game.Launch(); }

    /// "click NAME SECONDS X Y": after so many seconds, at canvas units from the upper-left corner.
    void Click(const char* path)
    {
        _game.player.WaitUntil([&] { return _game.player.CanTap(path); }, 30, path);
        _game.player.Wait(RestSeconds);
        _game.player.Tap(path);
        const Vec2 point = Input::pointerPosition();
        fmt::print("click {} {:.1f} {:.0f} {:.0f}\n", path, Lap(), point.x, Screen::size().y - point.y);
    }

    void Type(const char* text)
    {
        _game.player.Type(text);
        fmt::print("type {}\n", text);
    }

    /// "expect KEY": nothing more is done until the preferences have it.
    void Expect(const char* key, bool ofAccount = false)
    {
        _game.player.WaitUntil([=] { return ZorvPrefs::HasKey(key, ofAccount); }, 30, key);
        Lap();
        fmt::print("expect {}\n", key);
    }

private:
    double Lap() { return Time::realTime() - std::exchange(_lapStart, Time::realTime()); }

    GameSimulation _game;
    double _lapStart = 0;
};

void Record(std::uint64_t seed)
{
    Recorder route(seed);
    route.Expect("lastServerIdx");
    for (const char* control : {"Service/Agree", "Policy/Agree", "Privacy/Agree", "Terms/Continue"})
        route.Click(control);
    route.Expect(PrefKey::AgreeTerm);

    route.Click("SignIn");
    route.Expect(PrefKey::LastLoginId);
    route.Click("King/Input");
    route.Type("Oswin");
    route.Click("Fortrel/Input");
    route.Type("Bellkeep");
    route.Click("Found");
    route.Click("NameConfirm/Confirm");
    route.Expect(PrefKey::AccessToken);

    // The first battle stores nothing. That its own buttons lead out of it shows that it was reached.
    route.Click("TutorialPauseButton");
    route.Click("SkipTutorial/GiveUp");
    route.Expect(PrefKey::InGameTutorial, true);
}

} // namespace

std::string PrintRoute(Trials& trials, const NoOptions&)
{
    trials.Run(Record);
    return "the route into the first battle";
}

} // namespace ox::playtest
