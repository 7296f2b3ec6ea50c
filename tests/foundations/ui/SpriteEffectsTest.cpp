/*
 * Exercises sprite effects: flashes, outlines, sheet switching, frame players and a size tween.
 * The effects work on SpriteRenderer or Image components found in markup, either by changing them
 * directly or by adding nodes of their own, so the tests look at both the original parts and the
 * added children. Time is advanced between a call and its check where the effect animates or is
 * applied per frame.
 */
#include "engine/core/Time.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/sprites/FrameAnimations.h"
#include "foundations/ui/sprites/Outlines.h"
#include "foundations/ui/sprites/SpriteFlash.h"
#include "foundations/ui/sprites/SpriteSheetController.h"
#include "foundations/ui/sprites/SpriteTweens.h"

namespace ox
{

namespace
{

using SpriteEffectsTest = WidgetFixture;

TEST_F(SpriteEffectsTest, AFlashCoversEveryPartHoldsForItsDelayAndRestartsFromFull)
{
    Node& unit = Build(R"(<Node><SpriteFlash/><Sprite name="Body" sprite="Icons/Hero" flipX="true"/>
                                <Sprite name="Arm" sprite="Icons/Attack"/></Node>)");
    auto& flash = *unit.Get<SpriteFlash>();
    flash.Init(Find<SpriteRenderer>("Body"));
    // The second Init replaces the first. Otherwise "Body" would have two overlays and the count
    // of renderers below would exceed two parts plus two overlays.
    flash.Init({&Find<SpriteRenderer>("Body"), &Find<SpriteRenderer>("Arm")});
    const SpriteRenderer& overlay = *flash.overlays().front();
    int completions = 0;

    flash.FlashTween(Color::Black(), 0.75f, 0.3f, CountInto(completions));
    RunFor(0.25f);
    EXPECT_EQ(unit.GetAllInChildren<SpriteRenderer>(true).size(), 4u);
    EXPECT_TRUE(overlay.IsActive() && overlay.flipX);
    EXPECT_EQ(overlay.flashColor, Color::Black());
    // Still opaque at 0.25 s because the delay of 0.3 s comes before the fade.
    EXPECT_EQ(overlay.color.a, 1);

    RunFor(0.5f);
    EXPECT_LT(flash.overlays().back()->color.a, 0.5f);
    // Restarts halfway with no delay. The overlay must be full again at once, and the callback of
    // the cut-off flash must never come, hence one completion in the end.
    flash.FlashTween(Color::White(), 0.75f, 0, CountInto(completions));
    EXPECT_EQ(overlay.color.a, 1);
    RunFor(0.8f);
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(SpriteEffectsTest, AnOutlineSkipsTheShadowAndStaysUntilItIsSwitchedOff)
{
    auto& outline = *Build(R"(<Node><SpriteOutline enabled="false"/><Sprite name="Shadow" sprite="Ui/Shadow"/>
                                    <Sprite name="Body" sprite="Icons/Hero"/></Node>)")
                         .Get<SpriteOutline>();
    auto& body = Find<SpriteRenderer>("Body");
    outline.Set(true, Color::Black());
    // Clears the outline behind the component's back; it has to return by the next frame.
    body.outline.reset();
    Step();
    EXPECT_EQ(body.outline, Color::Black());
    EXPECT_FALSE(Find<SpriteRenderer>("Shadow").outline);

    outline.Set(false);
    Step();
    EXPECT_FALSE(body.outline);
}

TEST_F(SpriteEffectsTest, TheOutlineOfAFigureLiesBehindAllItsPartsAndFadesWithThem)
{
    auto& outline = *Build(R"(<Node><SpriteOutline parts="#Body #Head"/><Sprite name="Body" sprite="Icons/Hero"/>
                                    <Sprite name="Head" sprite="Icons/Hero"/></Node>)")
                         .Get<SpriteOutline>();
    auto& head = Find<SpriteRenderer>("Head");
    head.color.a = 0.25f;
    Step();
    // With listed parts the outline sits on a child named "Backing" and not on the part itself.
    // That child takes over the part's alpha, and a larger z puts it behind the other parts too.
    const auto& backing = *head.node().Find("Backing")->Get<SpriteRenderer>();
    EXPECT_TRUE(backing.outline && !head.outline);
    EXPECT_GT(backing.node().position().z, Find("Body").position().z);
    EXPECT_EQ(backing.color.a, 0.25f);

    outline.Set(false);
    // No Step in between: switching off hides the backing at once.
    EXPECT_FALSE(backing.IsActive());
}

TEST_F(SpriteEffectsTest, AnOutlineOfCopiesIsReplacedAndStaysHiddenOnReload)
{
    Node& sprite = Build(R"(<Sprite sprite="Icons/Hero"><FoolSpriteOutline betterOutline="false"/></Sprite>)");
    auto& outline = *sprite.Get<FoolSpriteOutline>();
    outline.ShowOutline(true);
    // Changing the width must replace the copies. If it added new ones, there would be more than
    // four children.
    outline.ChangeWidth(3);
    outline.ShowOutline(false);
    // Reloading while the outline is hidden must not bring it back.
    outline.ReloadOutline();
    Step();

    ASSERT_EQ(sprite.childCount(), 4);
    EXPECT_EQ(sprite.children()[1]->anchoredPosition, Vec2(-3, 0));
    EXPECT_FALSE(sprite.children()[1]->IsActive());
}

TEST_F(SpriteEffectsTest, TurningKeepsTheFrameAndABadFrameOrSheetChangesNothing)
{
    auto& sheets = *Build(R"(<Sprite><SpriteSheetController spriteRenderer="#">
                               <Sheet name="Front" sprites="Icons/Up Icons/Down"/>
                               <Sheet name="Side" sprites="Icons/Left Icons/Right"/>
                             </SpriteSheetController></Sprite>)")
                        .Get<SpriteSheetController>();
    sheets.Set("Front", 1);
    // Keeps frame 1, so the picture becomes the second of the new sheet, "Icons/Right".
    sheets.SetSheetOnly("Side");

    ExpectError("[SpriteSheet] OutOfIndex (idx=2 / size=2 / sheet=Side)");
    // Index 2 is one past the end of a two-picture sheet. Like the negative index and the unknown
    // sheet after it, it must leave the picture as it was.
    sheets.SetSpriteIndex(2);
    sheets.SetSpriteIndex(-1);
    sheets.Set("Back", 0);
    EXPECT_EQ(sheets.spriteRenderer->sprite.name(), "Icons/Right");
}

TEST_F(SpriteEffectsTest, FramePlayersStepThroughTheirPictures)
{
    // The last two nodes carry players without pictures, which have to get through the same frames
    // as the others. The frameTime of 8 is not in seconds: the clock has turned by 0.15 s and is
    // back at its first picture by 0.28 s.
    Build(R"(<Image name="Once"><SimpleImageAnimation sprites="Icons/Key0 Icons/Key1 Icons/Key2" loop="false"
                                                      destroyOnEnd="true"/></Image>
             <Sprite name="Loop"><SimpleSpriteAnimation sprites="Icons/Key0 Icons/Key1"/></Sprite>
             <Image name="Clock"><SpriteFrameAnimation image="#" frames="Icons/Key0 Icons/Key1" frameTime="8"/></Image>
             <Image><SimpleImageAnimation/><SpriteFrameAnimation image="#" frameTime="8"/></Image>
             <Sprite><SimpleSpriteAnimation/></Sprite>)");
    // A Ref, since destroyOnEnd removes the node and the test then asks whether it is gone.
    const Ref<Image> once = &Find<Image>("Once");
    EXPECT_EQ(once->sprite.name(), "Icons/Key0");

    RunFor(0.15f);
    EXPECT_EQ(once->sprite.name(), "Icons/Key1");
    EXPECT_EQ(Find<SpriteRenderer>("Loop").sprite.name(), "Icons/Key1");
    EXPECT_EQ(Find<Image>("Clock").sprite.name(), "Icons/Key1");
    RunFor(0.13f);
    EXPECT_FALSE(once);
    EXPECT_EQ(Find<SpriteRenderer>("Loop").sprite.name(), "Icons/Key0");
    EXPECT_EQ(Find<Image>("Clock").sprite.name(), "Icons/Key0");
}

TEST_F(SpriteEffectsTest, AnAnimationPlayedWhileHiddenBeginsWhenItIsShown)
{
    Node& node = Build(R"(<Image hidden="true">
                            <SimpleImageAnimation sprites="Icons/Key0 Icons/Key1" playOnAwake="false"/></Image>)");
    node.Get<SimpleImageAnimation>()->Play();
    // Long enough to reach the second picture if the hidden player were counting. Showing the node
    // must start from the first.
    RunFor(0.15f);
    EXPECT_FALSE(node.Get<Image>()->sprite);
    node.SetActive(true);
    EXPECT_EQ(node.Get<Image>()->sprite.name(), "Icons/Key0");
}

TEST_F(SpriteEffectsTest, TheSizeTweenStartsFromThePicturesOwnSize)
{
    auto& sprite = *Build(R"(<Sprite sprite="Icons/Hero"/>)").Get<SpriteRenderer>();
    DOSize(sprite, {164, 64}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // Halfway from the picture's own 64 to 164 is 114. The tolerance covers about one frame, which
    // moves the width by 100/60.
    EXPECT_NEAR(sprite.size().x, 114, 2);
}

} // namespace

} // namespace ox
