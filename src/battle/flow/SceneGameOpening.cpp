/*
 * Plays the camera flight that opens a new run, from a far view to the battlefield and down to the
 * bench, and then reveals the HUD. OpeningSequence builds it as one tween sequence, whose
 * callbacks set up the stage, settle the view and end in RevealHud. The sequence is held in
 * _opening, through which SkipsOpening can finish it early. ForeseeFirstView stands apart and
 * prepares the graphics of the first view from a short-lived copy of the map.
 */
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/IBattleTutorial.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Foresight.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Input.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/data/ResourceTheme.h"

#include <utility>

namespace ox
{
namespace
{

/// The camera begins far out over the road to the field.
constexpr float FarSize = 600;
constexpr float FarHeight = -403;
constexpr float CoverOpacity = 0.3f;

// Seconds.
constexpr float StillTime = 0.8f;
constexpr float FlightTime = 1.2f;
constexpr float CoverFadeTime = 0.3f;
constexpr float LookAtEnemiesTime = 1.5f;
constexpr float FirstFlagDelay = 0.3f;
constexpr float NextFlagDelay = 0.2f;
constexpr float SmithDelay = 1;
constexpr float HudFadeTime = 0.5f;

} // namespace

void Scene_Game::ForeseeFirstView(float seconds)
{
    const ResourceTheme* theme = ResourceTheme::Get(ChosenTheme());
    const Prefab map = theme ? SimpleAssetDB::GetPrefab(theme->mapPrefab) : Prefab();
    if (!map)
        return;
    const bool resumes = GameManager::Get().loadSavedGame;
    Node& coming = Node::Create("ComingView");
    coming.SetActive(false);
    map.Instantiate(&coming);
    // The zoom has to match the first view: a resumed run starts close to the bench, a new one at
    // the FarSize that OpeningSequence sets.
    const float cameraSize = resumes ? PreparationCamSize * SafeAreaFactor() : FarSize;
    Foresight::PrepareComing(coming, Camera::ScaleOf(cameraSize), seconds);
    coming.Destroy();
}

void Scene_Game::OpeningSequence()
{
    mainCam->orthographicSize = FarSize;
    mainCam->node().SetLocalPosition(Vec2(0, FarHeight));
    // Touch camera and HUD input stay off from here until the fade in RevealHud has finished.
    touchCamera->SetEnabled(false);
    mainUI->canvasGroup->alpha = 0;
    mainUI->canvasGroup->blocksRaycasts = false;
    mainUI->black->SetActive(true);
    mainUI->black->color.a = CoverOpacity;

    GameManager& account = GameManager::Get();
    const int smithTier = account.GetBuildingEffect("StartRandomBonus", 0);
    const float battleHeight = MainUI::camPositions[MainUI::BattleView];
    const Sequence opening(this);
    // Move, zoom and fade start together at 0.8 s. The cover is gone at 1.1 s, the stage is set up
    // at 2 s and the view settles at 3.5 s. The smith, if there is one, follows at 4.5 s.
    opening.AppendInterval(StillTime)
        .Append(Tweens::MoveLocalY(mainCam->node(), battleHeight, FlightTime).SetEase(Ease::InQuad))
        .Join(Tweens::Zoom(*mainCam, _camSize, FlightTime).SetEase(Ease::InQuad))
        .Join(Tweens::Fade(*mainUI->black, 0, CoverFadeTime))
        .AppendCallback([this, smithTier] {
            mainUI->black->SetActive(false);
            // Only draws the choice; its window waits for ShowSmith later in the sequence.
            if (smithTier > 0)
                mainUI->randomItemPanel->Draw(smithTier);
            InitStage();
        })
        .AppendInterval(LookAtEnemiesTime)
        .AppendCallback([this] { SettleOpeningView(); });

    if (smithTier > 0)
        opening.AppendInterval(SmithDelay).AppendCallback([this] { ShowSmith(); });
    opening.AppendCallback([this] { RevealHud(); });
    // An opening that is still held is killed first, so that two do not move the camera at once.
    _opening.Kill();
    _opening = opening;

    // The effect's value is itself the item's id, and 0 means no gift.
    if (const int gift = account.GetBuildingEffect("StartGiveItem", 0); gift > 0)
        GetItem(gift);
}

/// Comes down to the bench, where the lives that the elite setting takes are burnt.
void Scene_Game::SettleOpeningView()
{
    mainUI->SetCamPosition(MainUI::PreparationView, false);
    // Flags burn from the last one down. With a MaxLife of 5 and level 2, flag 4 goes at 0.3 s and
    // flag 3 at 0.5 s.
    for (int i = 0; i < GameManager::Get().eliteLevels[RunRules::FewerLives]; ++i)
        WorkTimer::Do(this, FirstFlagDelay + NextFlagDelay * static_cast<float>(i),
                      [this, i] { ShowFlag({.index = MaxLife - 1 - i, .gained = false}); });
}

void Scene_Game::RevealHud()
{
    // From here on SkipsOpening finds nothing to cut short.
    _opening = {};
    Tweens::Fade(*mainUI->canvasGroup, 1, HudFadeTime).OnComplete(this, [this] {
        touchCamera->SetEnabled(!isTutorial());
        mainUI->canvasGroup->blocksRaycasts = true;
        mainUI->SetCamPosition(MainUI::PreparationView, false);
    });

    if (!isTutorial())
        return;
    if (Node* testArea = mainUI->node().Find("TestArea"))
        testArea->SetActive(false);
    if (mainUI->tutorialPanel)
        mainUI->tutorialPanel->StartTutorial();
}

/// Any key or touch cuts the opening of a known theme short. True when this frame's did.
bool Scene_Game::SkipsOpening()
{
    const bool pressed = Input::AnyKeyWentDown() || Input::PointerWentDown();
    // A theme counts as known once the best played one has reached it: with a best of 3, theme 3
    // can be skipped and theme 4 cannot.
    if (!pressed || !_opening.IsActive() || isTutorial() || ZorvPrefs::GetInt(PrefKey::BestPlayedTheme) < _theme)
        return false;

    // The sequence is moved out of _opening before it completes, because its own callback
    // RevealHud assigns _opening while it is finishing.
    WorkTimer::Do(this, 0, [this] { std::exchange(_opening, {}).Complete(); });
    return true;
}

} // namespace ox
