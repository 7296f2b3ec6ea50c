/*
 * Plays the game step by step, choosing each step by what is on the screen now and not by a plan.
 * TakeStep first answers whatever lies over the scene, then hands over to the login, the battle or
 * the lobby. TryTo turns a driver's error into a noted obstacle, so a step that fails costs only a
 * moment, while GoOnUntil repeats steps and makes a lasting lack of progress a failure.
 */
#include "playtest/Wayfinder.h"

#include "account/login/Scene_Login.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "foundations/common/Collections.h"
#include "foundations/ui/windows/Popup.h"
#include "lobby/Scene_Lobby.h"
#include "playtest/Playthrough.h"
#include "playtest/Trials.h"

namespace ox::playtest
{
namespace
{

/// Five minutes in one scene, and in a run at one stage with as many lives.
constexpr int StallFrames = 5 * 60 * 60;
/// Half a minute on one page of a tutorial.
constexpr int LessonFrames = 30 * 60;
/// A glance at the screen.
constexpr float GlanceSeconds = 0.25f;

/// After these the login goes no further, and says that the game must be started again.
constexpr std::array RestartNotices{"FetchPlayerInfoFailed", "FetchCardInfoFailed", "FetchDeckInfoFailed",
                                    "FetchBuildingInfoFailed", "FetchShopInfoFailed"};

/// Out of the lobby's windows that the back key does not close, and then to the home screen.
constexpr std::array WaysOut{"BoxWindow/Done", "BoxWindow", "UpgradeShow/Confirm", "HomeTab"};

// Names the place that GoOnUntil keeps time for. In a run a new stage or a lost life makes a new
// place, and so a fresh allowance.
std::string Whereabouts()
{
    const Ref<Scene_Game> run = Scene_Game::Instance;
    return run ? Format("stage {0} with {1} lives", run->stage(), run->life()) : Scene::name();
}

} // namespace

Wayfinder::Wayfinder(Playthrough& play)
    : bot(play.player), _play(play), _player(play.player), _pupil(play.player), _fumbler(play)
{
}

void Wayfinder::TakeStep()
{
    TryTo([this] {
        if (AnswerOverlay())
            return;
        if (Scene::name() == SceneName::Login)
            StepInLogin();
        else if (Scene_Game::Instance)
            StepInBattle();
        else if (Scene_Lobby::Instance)
            StepInLobby();
    });
}

void Wayfinder::TryTo(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const DriverError& obstacle)
    {
        Log::Info("{}", _lastObstacle = obstacle.what());
        // The action may have broken off between a press and its release.
        _player.Release();
    }
    // Waits after a failure or an idle step as well, so that the game can move on before the next
    // look.
    _player.Wait(GlanceSeconds);
}

void Wayfinder::GoOnUntil(const std::function<bool()>& isReached, std::string_view goal)
{
    // Adds up over visits: leaving a place and coming back does not start its count anew.
    std::map<std::string, std::int64_t> framesSpent;
    while (!isReached())
    {
        const std::string place = Whereabouts();
        const std::int64_t start = _play.frames();
        _play.Survive([this] { TakeStep(); });
        // A place may take 18000 frames in all. The step that goes over the limit is forgiven if
        // it has led somewhere else.
        if ((framesSpent[place] += _play.frames() - start) > StallFrames && place == Whereabouts())
            Require(false, Format("Stalled in {0} on the way to {1}. Last obstacle: {2}. On the screen: {3}", place,
                                  goal, _lastObstacle, Join(_player.VisibleTexts(), " | ")));
    }
}

void Wayfinder::GoHome()
{
    GoOnUntil([this] { return IsAtHome(); }, "the home screen");
}

bool Wayfinder::IsAtHome() const
{
    return Scene_Lobby::Instance && !Pupil::IsBeingTaught() && Http::pendingCount() == 0 &&
           _player.CanTap("StartButton") && _player.CanTap("ShopTab");
}

void Wayfinder::StartRun()
{
    GoHome();
    TryTo([this] {
        _player.Tap("StartButton");
        _player.Wait(1);
        TapIfInReach("EliteStart");
        // A message box ends the wait as well as the battle scene does, so a return does not mean
        // that a run has begun.
        _player.WaitUntil([] { return Scene_Game::Instance || GameManager::Get().GetPopup()->IsActive(); }, 5);
    });
}

void Wayfinder::Run(const Errand& errand)
{
    GoHome();
    Log::Info("Errand: {}", errand.name);
    TryTo([&] { errand.run(_player, _play.random); });
}

// Returns true if the step is used up. The scene beneath is then left alone until the next step.
bool Wayfinder::AnswerOverlay()
{
    // Uses up the step even while AdvertDone cannot be tapped yet, which amounts to waiting for
    // the advert.
    if (_player.IsVisible("AdvertClose") || _player.IsVisible("AdvertDone"))
    {
        TapIfInReach("AdvertDone");
        return true;
    }

    const Popup* box = GameManager::Get().GetPopup();
    if (!box || !box->IsActive())
        return TapIfInReach("RestRetry/Retry");

    Log::Info("The message box says: {}", box->contentText->text);
    const bool offersResume = box->contentText->text == L("RestartOldGame");
    // A box with an active Ok gets that. Of the others, only the one that reads RestartOldGame
    // gets Yes; any other question is declined.
    _player.Tap(box->node().Find(box->okButton->IsActive() ? "Ok" : offersResume ? "Yes" : "No"));
    return true;
}

void Wayfinder::StepInLogin()
{
    if (std::ranges::any_of(RestartNotices, [this](const char* key) { return _player.FindText(L(key)); }))
        throw ProcessEnded();

    if (_player.CanTap("Terms/Continue"))
    {
        // Taps only what is still off, since a second tap would take back a consent given in an
        // earlier step.
        for (const char* term : {"Service/Agree", "Policy/Agree", "Privacy/Agree"})
            if (!_player.Find(term).GetInChildren<Toggle>()->isOn())
                _player.Tap(term);
        _player.Tap("Terms/Continue");
    }
    else if (_player.CanTap("Found"))
        Register();
    else if (!TapIfInReach("SignIn") && Http::pendingCount() == 0)
        _player.Back();
}

/// It backs out now and then: a registration whose answer was lost has left an account to sign in to.
void Wayfinder::Register()
{
    // The first attempt never backs out, as no account can have been left behind yet.
    if (_registrations > 0 && _play.Chance(0.3f))
        return _player.Tap("Register/Close");
    // Each attempt has a new name, Oswin1 and then Oswin2, so it cannot clash with one whose
    // answer was lost.
    _player.Type("King/Input", Format("Oswin{0}", ++_registrations));
    _player.Type("Fortrel/Input", "Bellkeep");
    _player.Tap("Found");
    _player.Tap("NameConfirm/Confirm");
}

void Wayfinder::StepInBattle()
{
    // The result of a tutorial battle is left to the switch below, like that of any other run.
    if (Scene_Game::Instance->isTutorial() && Bot::turn() != Bot::Turn::Result)
        return StepInTutorial("SkipTutorial");
    if (TapIfInReach("Pause/Continue"))
        return;
    if (_player.IsVisible("Meter/Rows") && TapIfInReach("MeterToggle"))
        return _player.Wait(1);

    switch (Bot::turn())
    {
    case Bot::Turn::None:
        // Somebody may have swiped up to the enemies, where the board cannot be prepared.
        return bot.ReturnToPreparation();
    case Bot::Turn::Preparation:
        bot.Prepare();
        return bot.StartBattle();
    case Bot::Turn::Result:
        if (_play.Chance(0.5f) && TapIfInReach("GameOver/Double"))
            return;
        return bot.LeaveResult();
    default:
        return bot.Answer();
    }
}

void Wayfinder::StepInTutorial(const std::string& skipWindow)
{
    // An empty page changes nothing: if the same page comes back after a gap, its time runs on
    // from when it was first seen.
    if (const std::string page = Pupil::page(); !page.empty() && std::exchange(_page, page) != page)
        _pageSince = _play.frames();
    if (TapIfInReach(skipWindow + "/Continue"))
        return;

    // A page first seen in frame 100 counts as lost from frame 1901. If lessons may not be
    // skipped, half the steps in the lobby then try something at random, while a battle's lesson
    // is simply tried again.
    const bool isLost = !Pupil::page().empty() && _play.frames() - _pageSince > LessonFrames;
    if (isLost && maySkipLessons)
        _pupil.Skip();
    else if (isLost && Scene_Lobby::Instance && _play.Chance(0.5f))
        _fumbler.Act();
    else
        _pupil.TakeStep();
}

void Wayfinder::StepInLobby()
{
    if (Pupil::IsBeingTaught())
        return StepInTutorial("SkipTour");
    // At home there is nothing left to do, and with a call on its way the screen may still change
    // by itself.
    if (IsAtHome() || Http::pendingCount() > 0)
        return;
    for (const char* exit : WaysOut)
        if (TapIfInReach(exit))
            return;
    // One time in five it taps something even though the back key should do, so a window that
    // ignores the key is no dead end.
    if (PopupManager::Instance().CanClose() && _play.Chance(0.8f))
        _player.Back();
    else
        _fumbler.TapAControl();
}

bool Wayfinder::TapIfInReach(const Driver::Target& target)
{
    if (!_player.CanTap(target))
        return false;
    _player.Tap(target);
    return true;
}

} // namespace ox::playtest
