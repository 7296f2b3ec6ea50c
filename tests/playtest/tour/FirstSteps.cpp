// What a new player meets: logo, login, tutorials and the story.

#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "playtest/tour/Frames.h"
#include "playtest/tour/Tourist.h"
#include "services/tutorials/TutorialPanel.h"
#include "services/tutorials/TutorialStep.h"
#include "support/game/Pupil.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace ox::playtest
{
namespace
{

void ChooseLanguage(Tourist& tourist)
{
    constexpr std::array Buttons{"Korean", "English", "SimplifiedChinese", "TraditionalChinese", "Japanese"};
    tourist.Open("Language", "languages");
    const auto place = std::ranges::find(Localizer::LOCALES, tourist.locale()) - Localizer::LOCALES.begin();
    tourist.Open(Buttons.at(place), "terms");
}

void Register(Tourist& tourist)
{
    Driver& player = tourist.player;
    tourist.Open("SignIn", "register");
    player.Type("King/Input", "WWWWWWWWWW");
    player.Type("Fortrel/Input", "no way");
    tourist.Look("register-typed");
    tourist.Open("Found", "register-refused");
    player.Tap("Popup/Ok");
    player.Type("Fortrel/Input", "가나다라마바사아자차");
    tourist.Open("Found", "register-confirm");
    player.Tap("NameConfirm/Cancel");
    tourist.Open("HaveAccount", "transfer-in");
}

/// Photographs each page that the pupil reads, and fails unless those are all the pages below the node `script`, their
/// highlight frames stayed on the screen, their holes showed what they hold whole, and the tutorial's own pieces left
/// free the hole and every counter that changed with the page, and the lines of its texts kept clear of its other
/// pictures.
void TakeLesson(Tourist& tourist, const char* script, void (Pupil::*play)())
{
    std::set<std::string> unseen;
    std::map<std::string, const TutorialStep*> pages;
    for (const TutorialStep* page : tourist.player.Find(script).GetAllInChildren<TutorialStep>(true))
    {
        unseen.insert(page->node().name);
        pages.emplace(page->node().name, page);
    }

    // The pages' own speech, hand and spotlight lie over what they show.
    const Node& panel = *tourist.player.Find(script).parent();
    const TutorialPanel& tutorial = *tourist.player.Find(script).GetInParent<TutorialPanel>();
    std::vector<std::string> overflows;
    std::vector<std::string> covered;
    // What the page before laid over the screen, and the counters as it showed them.
    std::string before;
    std::vector<std::pair<Rect, std::string>> piecesBefore;
    std::vector<Counter> countersBefore = CountersOf(panel);
    Pupil pupil(tourist.player);
    pupil.onPage = [&](const std::string& page) {
        unseen.erase(page);
        tourist.Look("lesson-" + page, 0);
        const auto shown = pages.find(page);
        if (shown == pages.end())
            return;
        const TutorialStep& step = *shown->second;
        if (std::string overflow = FrameOverflow(step); !overflow.empty())
            overflows.push_back(page + ": " + overflow);
        // The skill's rows end closer to the speed chip below them than the frame is wide, so no hole about the
        // skill's point keeps its frame off the chip.
        const auto besideFrame = [&](const std::string& crossing) {
            return page == "SkillRange" && crossing.find("/UnitInfo/Speed") != std::string::npos;
        };
        for (const std::string& crossing : FrameCrossings(step, panel))
            if (!besideFrame(crossing))
                overflows.push_back(page + ": " + crossing);
        if (std::string excess = HoleExcess(step, panel); !excess.empty())
            overflows.push_back(page + ": " + excess);
        for (const std::string& cut : PiecesCut(step, panel))
            overflows.push_back(page + ": " + cut);

        // This page comes as a counter that changed since the page before shows its new figure, in whatever lesson
        // that page was: on a lesson's first page, what the battle between changed. Within a lesson it changed while
        // the page before showed, too.
        const std::vector<std::pair<Rect, std::string>> pieces = TutorialPieces(step, tutorial);
        const std::vector<std::pair<Rect, std::string>> changed = ChangedCounters(countersBefore);
        const auto pageBefore = pages.find(before);
        if (pageBefore != pages.end() && pageBefore->second->node().parent() == step.node().parent())
            for (const std::string& over : PiecesOverCounters(piecesBefore, changed, panel))
                covered.push_back(before + ": " + over);
        for (const std::string& over : PiecesOverCounters(pieces, changed, panel))
            covered.push_back(page + ": " + over);
        for (const std::string& over : PiecesOverHole(step, pieces))
            covered.push_back(page + ": " + over);
        if (std::string unsigned_ = UnsignedSpeech(step); !unsigned_.empty())
            covered.push_back(page + ": " + unsigned_);
        for (const std::string& into : LinesIntoPictures(step))
            covered.push_back(page + ": " + into);
        before = page;
        piecesBefore = pieces;
        countersBefore = CountersOf(panel);
    };
    (pupil.*play)();
    Require(unseen.empty(), "Pages that never showed: " + Join(std::vector(unseen.begin(), unseen.end()), ", "));
    Require(overflows.empty() && covered.empty(),
            "Highlight frames off the screen, across what they show or far beyond it: " + Join(overflows, "; ") +
                "; the tutorial's own pieces over what it shows: " + Join(covered, "; "));
}

} // namespace

void TourLogin(Tourist& tourist)
{
    tourist.Launch();
    tourist.Look("logo");
    tourist.WaitForScene(SceneName::Login);
    tourist.Look("first-start");
    ChooseLanguage(tourist);
    for (const char* term : {"Service/Agree", "Policy/Agree", "Privacy/Agree"})
        tourist.player.Tap(term);
    tourist.Open("Terms/Continue", "title");
    Register(tourist);
}

void TourFirstTutorials(Tourist& tourist)
{
    tourist.Arrive({.pastTutorials = false});
    tourist.LoadScene(SceneName::Login);
    tourist.WaitForScene(SceneName::Game);
    tourist.player.WaitUntil([] { return !Pupil::page().empty(); }, 20, "the first page");
    tourist.Open("TutorialPauseButton", "lesson-skip");
    tourist.player.Tap("SkipTutorial/Continue");
    TakeLesson(tourist, "BattleTutorial", &Pupil::PlayBattleTutorial);

    tourist.WaitForScene(SceneName::Lobby);
    tourist.player.WaitUntil([] { return !Pupil::page().empty(); }, 60, "the first page");
    tourist.Open("LobbyTutorial/Skip", "lesson-skip-tour");
    tourist.player.Tap("SkipTour/Continue");
    TakeLesson(tourist, "CastleTour", &Pupil::PlayLobbyTutorial);
    tourist.Look("first-home");
}

void TourEliteTutorial(Tourist& tourist)
{
    tourist.Arrive({.edit = [](server::Account& account) { WinTheme(account, 1, 0); }});
    ZorvPrefs::SetInt(PrefKey::LobbyTutorial, 1);
    tourist.LoadScene(SceneName::Lobby);
    tourist.player.Wait(1);
    tourist.player.Tap("NewChapterWindow/Confirm");
    tourist.player.WaitUntil([] { return !Pupil::page().empty(); }, 20, "the first page");
    TakeLesson(tourist, "EliteTour", &Pupil::PlayLobbyTutorial);
}

void TourOpening(Tourist& tourist)
{
    constexpr int Pages = 6;
    constexpr float FadeSeconds = 2;
    tourist.Arrive();
    tourist.LoadScene(SceneName::Lobby);
    tourist.player.Tap("SettingsButton");
    tourist.player.Tap("ReplayOpening");
    for (int page = 0; page < Pages; ++page)
    {
        const std::string caption = L(Format("OpeningCaption_{0}", page));
        tourist.player.WaitUntil([&] { return tourist.player.FindText(caption); }, 15, caption);
        tourist.Look(Format("opening-{0}", page), FadeSeconds);
    }
}

} // namespace ox::playtest
