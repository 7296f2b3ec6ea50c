// The tours' pages are in Library/Tutorials/Lobby.xml, in the same order.

#include "services/tutorials/OutgameTutorialPanel.h"

#include "account/player/GameManager.h"
#include "engine/scene/Binder.h"
#include "foundations/common/WorkTimer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "lobby/home/WorldPanel.h"
#include "services/elite/ElitePanel.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

/// Before a page offers its button.
constexpr float ReadSeconds = 1;

void SetSwipe(bool enabled)
{
    Scene_Lobby::Instance->screenScroller->scrollRect->SetEnabled(enabled);
}

} // namespace

void OutgameTutorialPanel::StartTutorial(int steps, bool)
{
    HideSkipPanel();
    if (steps == 2)
    {
        TourElitePlay();
        Show(0, 0);
    }
}

void OutgameTutorialPanel::TourElitePlay()
{
    const auto pointAtReward = [this] {
        const WorldPanel& home = *WorldPanel::Instance;
        home.elitePanel->OnClickAdjust(false);
        const Ref<Button> reward = home.chapterGaugePanel->currentRewardButton;
        Page(3).target = reward;
        Page(3).spots = {reward ? &reward->node() : &home.chapterGaugePanel->node()};
        Show(3);
    };

    BeginScript(steps2);
    Page(0).SetDelay(ReadSeconds, GoTo(1));
    Page(1).SetClick(GoTo(2));
    Page(2).SetDelay(ReadSeconds, Do(pointAtReward));
    Page(3).SetClick(GoTo(4));
    Page(4).SetClick(GoTo(5));
    Page(5).SetDelay(ReadSeconds, Do([this] { Hide(); }));
}

void OutgameTutorialPanel::Hide()
{
    EndScript({this, [this] { canvasGroup->alpha = 1; }});
    HideSkipPanel();
    SetSwipe(true);
}

void OutgameTutorialPanel::Bind(Binder& bind)
{
    TutorialPanel::Bind(bind);
    bind.Field("skipPanel", skipPanel);
    BindPages(bind, "steps1", steps1, 11);
    BindPages(bind, "steps2", steps2, 6);
    bind.Handler("OnClickSkip", &OutgameTutorialPanel::OnClickSkip);
    bind.Handler("ShowSkipPanel", &OutgameTutorialPanel::ShowSkipPanel);
    bind.Handler("HideSkipPanel", &OutgameTutorialPanel::HideSkipPanel);
}

} // namespace ox
