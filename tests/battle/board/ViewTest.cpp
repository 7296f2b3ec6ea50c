/*
 * Checks what the player sees and touches on the board: camera gestures, the held field view, fog,
 * character animation and colours, line and travelling effects, and speech balloons. The tests
 * send touches at screen points or call a component directly, then let time run and read the
 * camera, the animator state or the sprites. Many waits are chosen to end just before or just
 * after an effect is due, so their lengths belong to the test.
 */
#include "battle/BoardFixture.h"
#include "battle/board/view/FogManager.h"
#include "battle/board/view/LineSprite.h"
#include "battle/board/view/Moving.h"
#include "battle/board/view/SayBalloon.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/board/view/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Colors.h"
#include "foundations/common/SimpleAssetDB.h"

namespace ox
{
namespace
{

class ViewTest : public BoardFixture
{
public:
    // The lower view rests at 500 and the upper one at 910; the camera tests tell the views apart
    // by these heights.
    float CameraHeight() const { return board.mainCam->node().localPosition().y; }

    // A screen point with no unit and no interface under it, so a touch that starts here reaches
    // the camera.
    static constexpr Vec2 EmptyGround{30, 1000};
};

TEST_F(ViewTest, AFlickChangesTheViewWhereASlowDragOfTheSameLengthSpringsBack)
{
    player.Drag(EmptyGround, EmptyGround - Vec2(0, 70), 60);
    EXPECT_EQ(CameraHeight(), 500);
    // The same 70 units as the drag above, but quick, so the view changes. A finger moving towards
    // lower y sends the camera up.
    player.Swipe(EmptyGround, {0, -70});
    EXPECT_EQ(CameraHeight(), 910);
    player.Swipe(EmptyGround, {0, 70});
    EXPECT_EQ(CameraHeight(), 500);

    player.Swipe("SellPoint", {0, -70});
    EXPECT_EQ(CameraHeight(), 500) << "the interface takes that touch";
}

TEST_F(ViewTest, ADragThatStartsOnAnyUnitLeavesTheCameraAlone)
{
    Hero(Knight, {3, 1});
    Enemy(Goblin, {3, 6});
    board.StartStage();
    // One cell holds the player's hero and the other an enemy, so the rule is checked for both
    // sides.
    for (const Vec2Int cell : {Vec2Int(3, 1), Vec2Int(3, 6)})
    {
        player.Swipe(OnField(cell), {0, -70});
        EXPECT_EQ(CameraHeight(), 500) << "a drag from row " << cell.y;
    }
}

TEST_F(ViewTest, TheCameraFollowsAFingerWithinItsLimitsAndForgetsAnInterruptedDrag)
{
    player.Press(EmptyGround);
    // The finger travels 990 units, more than the camera may, so the height stops at 910. The
    // sideways part of the movement is ignored.
    player.MoveTo(Vec2(300, 10));
    RunFor(2);
    EXPECT_NEAR(CameraHeight(), 910, 0.1f);
    EXPECT_EQ(board.mainCam->node().localPosition().x, 0);

    // The finger is lifted while the camera control is off, so the control does not see the drag
    // end. A new press after it is switched on must start afresh; carrying on the old drag would
    // pull the camera away from 500.
    board.touchCamera->SetEnabled(false);
    player.Release();
    board.hud().LowerView();
    board.touchCamera->SetEnabled(true);
    RunFor(0.5f);
    player.Press(EmptyGround);
    RunFor(0.5f);
    EXPECT_NEAR(CameraHeight(), 500, 0.1f);
}

TEST_F(ViewTest, TheFieldViewLastsWhileItsButtonIsHeldAndReturnsToThePresetInUse)
{
    BuildOnCanvas(R"(<Image name="View" anchor="top-left" size="80 80">
                       <CanvasGroup/><FieldViewButton canvasGroup="#"/>
                     </Image>)");
    board.SetTheme(3);
    board.InitObstacles(true, 0, false);
    Hero(Knight, {3, 1}).Equip(std::make_shared<Item>(Sword));
    Enemy(Treant, {2, 10}, 1, {Sword, Axe});
    // Makes the upper view the one in use, so the return to 910 below cannot be mistaken for a
    // return to the starting view at 500.
    board.hud().UpperView();
    RunFor(10);

    player.Press("View");
    RunFor(0.5f);
    EXPECT_EQ(board.mainCam->orthographicSize, 470);
    EXPECT_EQ(board.hud().GetStageBarGroup().alpha, 0);
    player.Screenshot("field-view");

    // Sliding off the button ends the field view while the finger is still down.
    player.MoveTo(EmptyGround);
    RunFor(0.5f);
    EXPECT_EQ(CameraHeight(), 910);
    EXPECT_EQ(board.mainCam->orthographicSize, board.camSize());
    player.Release();

    Scene::NotifyFocus(false);
    RunFor(0.5f);
    EXPECT_EQ(CameraHeight(), 910) << "a focus change has no field view to undo";

    // No finger is down this time. Had entering the button stored a view to go back to, leaving it
    // would work against the lower view chosen next.
    player.MoveTo("View");
    player.MoveTo(EmptyGround);
    board.hud().LowerView();
    RunFor(0.5f);
    EXPECT_EQ(CameraHeight(), 500) << "passing over the button moves nothing";
}

TEST_F(ViewTest, FogIsReplacedWithTheThemeAndDriftsRoundForEver)
{
    const Node& fog = board.fogManager->node();
    EXPECT_FALSE(fog.IsActive());
    // Two themes in a row: the count below would be too high if the first theme's fog stayed.
    board.SetTheme(2);
    board.SetTheme(3);
    for (int second = 0; second < 200; ++second)
        StepBy(1);

    EXPECT_EQ(fog.childCount(), board.fogManager->fogCount);
    // After 200 seconds of drifting, a bank that did not come round again would be far outside
    // this range.
    for (const Node* bank : fog.children())
        EXPECT_LE(std::abs(bank->localPosition().x), 390);
}

TEST_F(ViewTest, ACharacterOnShowAnimatesWithoutAUnitAndARunCancelsItsIdle)
{
    auto& character = *SimpleAssetDB::GetCharacter("Knight").Instantiate().Get<UnitController>();
    // This character was made from its prefab with no GameUnit behind it, so its animations must
    // not count on one.
    character.Attack();
    Step(2);
    EXPECT_EQ(character.animator->stateName(), "Attack");
    RunFor(2);

    character.SetRun();
    character.SetIdle(0.3f);
    RunFor(0.1f);
    // The idle was due at 0.3 seconds, and this run comes at 0.1. The check at 0.6 would find Idle
    // if the pending change were not cancelled.
    character.SetRun();
    RunFor(0.5f);
    EXPECT_EQ(character.animator->stateName(), "Run");
    character.SetIdle(0.3f);
    RunFor(0.5f);
    EXPECT_EQ(character.animator->stateName(), "Idle");
}

TEST_F(ViewTest, AHitFlashWearsOffOnlyOnTheLivingAndAFadeReportsOnce)
{
    GameUnit& knight = Hero(Knight, {3, 1});
    UnitController& character = *knight.controller;
    // The living case goes first because the flash stays on the dead one, which leaves no white to
    // start from. The flag is set directly, so no death sequence mixes with the colours.
    for (const bool live : {true, false})
    {
        knight.live = live;
        character.ShootColor(Colors::red, 0.2f, 0.3f);
        RunFor(0.6f);
        EXPECT_EQ(character.sprites.back()->color, live ? Colors::white : Colors::red);
    }

    int reports = 0;
    character.DOFade(0, 0.3f, {&character, [&] { ++reports; }});
    RunFor(0.4f);
    // The fade reaches the shadow as well as the body, and the callback must still come once and
    // not once per part.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(character.shadow->color.a, 0);
}

TEST_F(ViewTest, ALineReachesFromItsStartToItsEndAndATravellingEffectEndsOnTime)
{
    Node& bolt = SimpleAssetDB::GetPrefab("Item_003b").InstantiateActive(&board.node());
    auto& line = *bolt.Get<LineSprite>();
    line.Set({10, 20, 0}, {10, 120, 0});
    // The line sits at its start point and is stretched to the distance, 120 - 20 = 100, while its
    // width stays 60.
    EXPECT_EQ(std::tuple(Vec2(bolt.position()), line.spriteRenderer->size()), std::tuple(Vec2(10, 20), Vec2(60, 100)));
    EXPECT_NEAR(bolt.localRotation, 0, 0.01f);
    line.Set({10, 20, 0}, {110, 20, 0});
    // The remainder brings equal angles to one form, so 270 and -90 both pass.
    EXPECT_NEAR(std::remainder(bolt.localRotation, 360.0f), -90, 0.01f);

    const Ref<Moving> wave = Build("<Node><Moving/></Node>").Get<Moving>();
    wave->Run({0, 1}, 100, 1, -10);
    RunFor(0.5f);
    // Half a second at speed 100 makes 50. By 1.1 seconds the run of 1 second is over and the
    // effect has removed itself, which empties the reference.
    EXPECT_NEAR(wave->node().position().y, 50, 2);
    EXPECT_NEAR(wave->node().position().z, -9.5f, 0.02f);
    RunFor(0.6f);
    EXPECT_FALSE(wave);
}

TEST_F(ViewTest, ASecondLineKeepsABalloonOpen)
{
    BuildOnCanvas(R"(<Node name="Say"><SayBalloon content="#Line"/><Text name="Line" size="0 40"/></Node>)");
    auto& balloon = Find<SayBalloon>("Say");
    int closings = 0;
    balloon.Show("Hail!");
    RunFor(2);
    balloon.Show("Farewell!", {&balloon, [&] { ++closings; }});
    // Five seconds after the first line and three after the second, the balloon is still open, and
    // 0.6 seconds later it is closed. The second line therefore starts the time anew, and its
    // callback runs once.
    RunFor(3);
    EXPECT_EQ(player.TextOf("Line"), "Farewell!");
    RunFor(0.6f);
    EXPECT_FALSE(balloon.IsActive());
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace ox
