#include "engine/core/ContentError.h"
#include "engine/core/Process.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Foresight.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Job.h"
#include "engine/graphics/render/SoftwareRenderer.h"
#include "engine/platform/Content.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>

namespace ox
{
namespace
{

class DrawingTest : public EngineFixture
{
protected:
    DrawingTest()
    {
        Content::SetRoot(dataDir());
        AddPicture(
            "Frame", R"(width="40" height="40" data-slice="10 10 10 10")",
            R"(<rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/>)");
        AddPicture("Disc", R"(width="40" height="40")", R"(<circle cx="20" cy="20" r="18" fill="#f00"/>)");
    }

    void AddPicture(const std::string& name, const std::string& attributes, const std::string& drawing)
    {
        Files::WriteSafely(dataDir() + "/Pictures/" + name + ".svg",
                           fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, drawing));
    }

    /// The colours, as three hex digits each, at points counted from the middle of the screen.
    static std::string ColorsAt(std::initializer_list<Vec2> points)
    {
        const Screenshot shot = Screenshot::Take();
        std::string colors;
        for (const Vec2 point : points)
        {
            const Color color = shot.At(Screen::size() / 2.0f + point);
            const auto digit = [](float channel) { return std::lround(channel * 15 + 0.1f); };
            colors += fmt::format("{}{:x}{:x}{:x}", colors.empty() ? "" : " ", digit(color.r), digit(color.g),
                                  digit(color.b));
        }
        return colors;
    }

    static std::size_t CachedBytes() { return Process::Get<BitmapCache>().bytes(); }
};

TEST_F(DrawingTest, PicturesAreReadStrictly)
{
    BuildOnCanvas(R"(<Image name="Native" sprite="Disc"/> <Image name="Wide" sprite="Disc" anchor="fill"/>)");
    EXPECT_EQ(Find("Native").size(), Vec2(40));
    EXPECT_EQ(Find("Wide").size(), Screen::size());
    EXPECT_FALSE(Picture::Find("disc"));

    for (const char* attributes :
         {R"(width="4")", R"(width="4cm" height="4")", R"(width="4" height="4" data-slice="1 1")",
          R"(width="4" height="4" data-slice="3 0 3 0")"})
    {
        AddPicture("Bad", attributes, "");
        EXPECT_THROW(Picture::Find("Bad"), ContentError) << attributes;
    }
}

TEST_F(DrawingTest, NineSlicesKeepTheirBordersAndShrinkThemWithoutRoom)
{
    BuildOnCanvas(R"(<Image name="Frame" sprite="Frame" size="600 100"/>)");
    EXPECT_EQ(ColorsAt({{-301, 0}, {-291, 0}, {-289, 0}, {0, 39}, {0, 41}}), "000 f00 00f 00f f00");
    Find("Frame").SetSize({600, 10});
    EXPECT_EQ(ColorsAt({{-298, 0}, {0, 4}, {0, 7}}), "f00 f00 000");
}

TEST_F(DrawingTest, TranslucentSlicesLeaveNoSeamsAtAnyScale)
{
    AddPicture("Flat", R"(width="40" height="40" data-slice="9 9 9 9")",
               R"(<rect width="40" height="40" fill="#fff"/>)");
    BuildOnCanvas(R"(<Image name="Flat" sprite="Flat" color="#fff8" size="61 61"/>)");
    Screen::SetPixelSize({607, 1080});
    for (const float degrees : {0.0f, 17.0f})
    {
        Find("Flat").localRotation = degrees;
        const Screenshot shot = Screenshot::Take();
        const Affine toScreen = Find("Flat").localToWorld();
        for (float along = -28; along < 28; along += 0.5f)
            ASSERT_NEAR(shot.At(toScreen.Point({along, along})).r, 8 / 15.0f, 0.01f) << degrees << " " << along;
    }
}

TEST_F(DrawingTest, FillsAndMasksUncoverTheirShare)
{
    BuildOnCanvas(R"(<Image name="Image" size="100 100" fill="radial" fillAmount="0.375"/>
                     <Image at="0 200" size="100 100"><Mask showMaskGraphic="false"/>
                       <Sprite sprite="Disc" at="50 0"/>
                     </Image>)");
    EXPECT_EQ(ColorsAt({{45, 45}, {45, -30}, {30, -45}, {-20, 20}}), "fff fff 000 000");
    Find<Image>("Image").fill = Image::Fill::FromTop;
    EXPECT_EQ(ColorsAt({{0, 14}, {0, 11}}), "fff 000");
    EXPECT_EQ(ColorsAt({{0, 200}, {48, 200}, {52, 200}}), "000 f00 000");
}

TEST_F(DrawingTest, SpritesFlashAndImagesTurnGray)
{
    BuildOnCanvas(R"(<Sprite name="Unit" sprite="Disc"/> <Image sprite="Disc" at="100 0" grayscale="true"/>)");
    auto& unit = Find<SpriteRenderer>("Unit");
    unit.flashColor = {0, 0, 1};
    unit.flashAmount = 0.2f;
    unit.outline = Color{0, 1, 0};
    EXPECT_EQ(ColorsAt({{0, 0}, {19, 0}, {19, 19}, {100, 0}}), "c03 0f0 000 555");
    unit.flashAmount = 0;
    unit.color = {0, 1, 0};
    unit.tintStrength = 0.2f;
    EXPECT_EQ(ColorsAt({{0, 0}}), "c00");
}

TEST_F(DrawingTest, ATextsColourSparesItsMarkupAndOutline)
{
    BuildOnCanvas(
        R"(<Text text="■&lt;color=#0f0>■" fontSize="100" color="#f00" outlineWidth="8" outlineColor="#00f"/>)");
    EXPECT_EQ(ColorsAt({{-50, 0}, {50, 0}, {50, 44}}), "f00 0f0 00f");
}

TEST_F(DrawingTest, LongTextsAndLargePicturesAreDrawnWhole)
{
    std::string squares;
    for (int i = 0; i < 35; ++i)
        squares += "■";
    BuildOnCanvas(R"(<Image sprite="Disc" size="1200 1200"/> <Text fontSize="20" text=")" + squares + R"("/>)");
    EXPECT_EQ(ColorsAt({{-340, 0}, {340, 0}, {0, 530}, {0, 550}, {0, -530}, {0, -550}}), "fff fff f00 000 f00 000");
}

TEST_F(DrawingTest, TweensRasteriseNothingAndOldBitmapsAreForgotten)
{
    BuildOnCanvas(R"(<Image name="Window" sprite="Frame" size="300 300"><CanvasGroup/>
                       <Text name="Label" text="Hello" fontSize="200" outlineWidth="2"/> <Sprite sprite="Disc"/>
                     </Image>)");
    Frame::Compose();
    const std::size_t bytes = CachedBytes();
    for (float value = 0.6f; value < 1.15f; value += 0.05f)
    {
        Find("Window").localScale = Vec2(value);
        Find("Window").anchoredPosition = Vec2(value * 7);
        Find<CanvasGroup>("Window").alpha = Find<Text>("Label").color.g = value;
        Frame::Compose();
    }
    EXPECT_EQ(CachedBytes(), bytes);

    for (int number = 10000; number < 10100; ++number)
    {
        Find<Text>("Label").text = std::to_string(number);
        Frame::Compose();
    }
    EXPECT_LT(CachedBytes(), 38u << 20);
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesTheWholeFrame)
{
    BuildOnCanvas(R"(<Image anchor="fill" color="#456"/> <Image name="Frame" sprite="Frame" at="-60 0"/>
                     <Sprite name="Disc" sprite="Disc" rotation="30"/> <Text name="Label" text="1" at="40 0"/>)");
    Frame shown = Frame::Compose();
    const Rect all{Vec2(0), shown.size};
    Bitmap window(shown.size);
    RenderInSoftware(shown, all, window);
    EXPECT_TRUE(Frame::Compose().ChangedSince(shown).empty());

    const std::function<void()> changes[] = {
        [] { Find("Disc").anchoredPosition.y = 30.3f; }, [] { Find<Text>("Label").text = "22"; },
        [] { Find("Disc").anchoredPosition.x = -300; }, [] { Find("Frame").SetActive(false); }};
    for (const auto& change : changes)
    {
        change();
        const Frame frame = Frame::Compose();
        for (const Rect& changed : frame.ChangedSince(std::exchange(shown, frame)))
        {
            EXPECT_LT(changed.width(), 100);
            RenderInSoftware(frame, changed, window);
        }

        Bitmap whole(frame.size);
        RenderInSoftware(frame, all, whole);
        EXPECT_EQ(std::memcmp(window.Row(0), whole.Row(0), whole.pitch() * frame.size.y), 0);
    }
}

/// A window that stands still learns that from what the frame is painted from, and paints nothing; any change that can
/// show, and only such, is painted in the next frame.
TEST_F(DrawingTest, AStillSceneIsNotPaintedAgainButAnyChangeIsInTheNextFrame)
{
    BuildOnCanvas(R"(<Image name="Frame" sprite="Frame" size="200 100" at="-100 300"/>
                     <Node name="Group"><CanvasGroup/><Sprite name="Disc" sprite="Disc"/></Node>
                     <Text name="Label" text="Still" at="0 -300"/>
                     <Text name="Boxed" text="Fits" size="200 60" minFontSize="10" at="0 -400"/>
                     <Node at="0 -500" size="300 60"><Mask/><Image name="Row" sprite="Disc" at="0 -200"/></Node>
                     <Image name="Away" sprite="Disc" at="2000 0"/> <Text name="Below" text="Below" at="0 -2000"/>)");
    // In motion, a new bitmap may come a frame later; a still frame has them all.
    Frame shown = *Frame::ComposeChanged({}, Frame::Purpose::Still);
    EXPECT_FALSE(Frame::ComposeChanged(shown, Frame::Purpose::Motion));

    const std::function<void()> unseen[] = {
        [] { Find("Away").localRotation = 30; }, [] { Find("Below").localScale = Vec2(1.1f); },
        [] { Find("Row").anchoredPosition.x = 20; }, [] { Find<Text>("Below").text = "Still below"; }};
    for (const auto& change : unseen)
    {
        change();
        EXPECT_FALSE(Frame::ComposeChanged(shown, Frame::Purpose::Motion));
    }

    const std::function<void()> changes[] = {
        [] { Find("Frame").anchoredPosition.x += 10; },
        [] { Find("Frame").localRotation = 10; },
        [] { Find<Image>("Frame").color.g = 0.5f; },
        [] { Find<Image>("Frame").fillAmount = 0.5f; },
        [] { Find<Image>("Frame").sprite = Picture::Find("Disc"); },
        [] { Find<Image>("Frame").grayscale = true; },
        [] { Find<SpriteRenderer>("Disc").flashAmount = 0.5f; },
        [] { Find<SpriteRenderer>("Disc").drawSize = Vec2(60); },
        [] { Find<CanvasGroup>("Group").alpha = 0.5f; },
        [] { Find<Text>("Label").text = "Moved"; },
        [] { Find<Text>("Label").fontSize = 40; },
        [] { Find<Text>("Label").bold = true; },
        [] { Find<Text>("Label").outlineWidth = 2; },
        [] { Find<Text>("Boxed").text = "Fits no longer"; },
        [] { Find("Row").anchoredPosition.y = 0; },
        [] { Find("Away").anchoredPosition.x = 200; },
        [] { Find("Group").SetActive(false); },
        [] { Screen::SetPixelSize(Vec2Int(360, 640)); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i)
    {
        changes[i]();
        // Still, for in motion a new bitmap that is late is left out, and the frame may look as before until it comes.
        const std::optional<Frame> frame = Frame::ComposeChanged(shown, Frame::Purpose::Still);
        ASSERT_TRUE(frame) << "change " << i;
        EXPECT_FALSE(frame->ChangedSince(shown).empty()) << "change " << i;
        shown = Frame::Compose(Frame::Purpose::Still);
        EXPECT_FALSE(Frame::ComposeChanged(shown, Frame::Purpose::Motion)) << "change " << i;
    }
}

/// Nor does a frame that lacks a bitmap stand for later ones, which show it.
TEST_F(DrawingTest, AFrameThatLeftSomethingOutIsPaintedAgain)
{
    BuildOnCanvas(R"(<Text text="Late" fontSize="30"/>)");
    std::optional<Frame> shown;
    {
        const Job::HeldWorkers held;
        shown = Frame::ComposeChanged({}, Frame::Purpose::Motion);
        ASSERT_TRUE(shown->isPartial);
    }
    const std::optional<Frame> next = Frame::ComposeChanged(*shown, Frame::Purpose::Still);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->ChangedSince(*shown).empty());
}

TEST_F(DrawingTest, AWholeFrameDrawnBySeveralThreadsHasNoSeams)
{
    BuildOnCanvas(
        R"(<Image anchor="fill" color="#456"/> <Image sprite="Disc" size="700 1100" rotation="7" color="#fff8"/>
                     <Sprite sprite="Disc" scale="9" rotation="-20"/> <Text text="Across" fontSize="300" rotation="80"/>)");
    const Frame frame = Frame::Compose();
    Bitmap whole(frame.size);
    RenderInSoftware(frame, {Vec2(0), frame.size}, whole);

    // Rows few enough to be drawn at once, on this thread.
    Bitmap strips(frame.size);
    for (int top = 0; top < frame.size.y; top += 7)
        RenderInSoftware(frame, {{0.0f, float(top)}, {float(frame.size.x), float(std::min(top + 7, frame.size.y))}},
                         strips);
    EXPECT_EQ(std::memcmp(strips.Row(0), whole.Row(0), whole.pitch() * frame.size.y), 0);
}

/// A worker that rasterises a large picture may be busy for longer than a frame; the bands of the frame being drawn
/// do not wait for it.
TEST_F(DrawingTest, PiecesOfAFrameAreTakenUpWhileEveryWorkerIsBusy)
{
    std::atomic<bool> released = false;
    std::vector<std::unique_ptr<Job>> pictures;
    // More than there are workers, so that each has one.
    for (int i = 0; i < 8; ++i)
    {
        pictures.push_back(std::make_unique<Job>([&] { released.wait(false); }));
        pictures.back()->Queue(true);
    }
    const auto release = [&] {
        released = true;
        released.notify_all();
    };
    while (!pictures.front()->IsRunning())
        std::this_thread::yield();

    std::atomic<std::thread::id> drawnBy;
    Job band([&] { drawnBy = std::this_thread::get_id(); });
    band.QueueForFrame();
    // Long enough for any machine; a band that is never taken up fails here rather than hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!band.IsDone() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool isDrawn = band.IsDone();
    release();
    ASSERT_TRUE(isDrawn);
    EXPECT_NE(drawnBy.load(), std::this_thread::get_id());
}

/// What the scene does not show yet is rasterised and laid out in the spare time of frames, so that the frame that
/// first shows it makes no bitmap.
TEST_F(DrawingTest, WhatIsHiddenIsMadeReadyAheadAndShowsWithoutNewBitmaps)
{
    BuildOnCanvas(R"(<Node name="Window" hidden="true"><Image sprite="Frame" size="300 200"/>
                       <Node name="Page" hidden="true"><Text text="Hidden within hidden" fontSize="40"/></Node></Node>
                     <Node name="Faded"><CanvasGroup alpha="0"/><Sprite sprite="Disc" scale="2"/></Node>
                     <Image name="Beside" sprite="Disc" at="720 0"/> <Image name="Far" sprite="Disc" size="90 90" at="0 9000"/>)");
    Frame::Compose(Frame::Purpose::Motion);
    const std::size_t shown = CachedBytes();
    // Nothing is done in a scene's first frames, and then at least one node's work in each.
    for (int frame = 0; frame < 20; ++frame)
    {
        Foresight::Step({});
        Step();
    }
    const std::size_t ready = CachedBytes();
    EXPECT_GT(ready, shown);

    Find("Window").SetActive(true);
    Find("Page").SetActive(true);
    Find<CanvasGroup>("Faded").alpha = 1;
    Find("Beside").anchoredPosition.x = 0;
    Frame::Compose(Frame::Purpose::Motion);
    EXPECT_EQ(CachedBytes(), ready);

    // What lies too far from the view is left alone.
    Find("Far").anchoredPosition.y = 0;
    Frame::Compose(Frame::Purpose::Motion);
    EXPECT_GT(CachedBytes(), ready);
}

/// The work ahead keeps a frame quick: one that took 6 ms or more to draw gets none, however long the work ahead has
/// waited, and the next quicker one takes it up.
TEST_F(DrawingTest, WhatIsHiddenIsMadeReadyOnlyInFramesQuickerThan6Ms)
{
    using std::chrono::milliseconds;
    BuildOnCanvas(R"(<Node name="Window" hidden="true"><Image sprite="Frame" size="300 200"/>
                       <Text text="Hidden for now" fontSize="40"/></Node>)");
    Frame::Compose(Frame::Purpose::Motion);
    const std::size_t shown = CachedBytes();
    for (const milliseconds frameTime : {milliseconds(6), milliseconds(9), milliseconds(6)})
        for (int frame = 0; frame < 10; ++frame)
        {
            Foresight::Step(frameTime);
            Step();
        }
    EXPECT_EQ(CachedBytes(), shown);

    Foresight::Step(milliseconds(1));
    EXPECT_GT(CachedBytes(), shown);
}

/// What a scene that is to come shows first is rasterised ahead, at the scale of its camera, and kept as though shown
/// until the scene is due, however full the cache grows; after that it is forgotten like any other bitmap.
TEST_F(DrawingTest, WhatIsMadeReadyForTheNextSceneIsKeptUntilItIsDue)
{
    constexpr float Scale = 1.5f;
    constexpr int DueFrames = 10;
    constexpr std::size_t LargeBytes = 1 << 20;
    AddPicture("Field", R"(width="700" height="1400")", R"(<rect width="700" height="1400" fill="#0f0"/>)");
    for (int i = 0; i < 3; ++i)
        AddPicture(fmt::format("Filler{}", i), R"(width="2000" height="2000")", "<circle cx='9' cy='9' r='9'/>");
    Build(
        fmt::format(R"(<Camera orthographicSize="{}"/> <Node name="Coming" hidden="true"><Sprite sprite="Field"/></Node>
                         <Sprite name="Filler" sprite="Filler0"/>)",
                    Screen::BaseHeight / 2 / Scale));
    Frame::Compose(Frame::Purpose::Motion);

    // The fillers, each far larger than the field, take the whole cache in turns.
    int filler = 0;
    const auto fillFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame)
        {
            Find<SpriteRenderer>("Filler").sprite = Picture::Find(fmt::format("Filler{}", ++filler % 3));
            ASSERT_GT(Frame::Compose(Frame::Purpose::Motion).largestNewBytes, LargeBytes);
        }
    };
    const auto showComing = [&] {
        Find("Filler").SetActive(false);
        Find("Coming").SetActive(true);
        const std::size_t largest = Frame::Compose(Frame::Purpose::Motion).largestNewBytes;
        Find("Coming").SetActive(false);
        Find("Filler").SetActive(true);
        return largest;
    };

    Foresight::PrepareComing(Find("Coming"), Scale, DueFrames / 60.0f);
    fillFrames(DueFrames / 2);
    EXPECT_LT(showComing(), LargeBytes);

    Foresight::PrepareComing(Find("Coming"), Scale, DueFrames / 60.0f);
    fillFrames(DueFrames * 2);
    EXPECT_GT(showComing(), LargeBytes);
}

/// Once the scene that it was made for has loaded, what was made ready for it is held no longer, however long the
/// announcement said, and is forgotten like any other bitmap when the cache needs room.
TEST_F(DrawingTest, WhatWasMadeReadyIsLetGoOnceItsSceneHasLoaded)
{
    constexpr std::size_t LargeBytes = 1 << 20;
    AddPicture("Field", R"(width="700" height="1400")", R"(<rect width="700" height="1400" fill="#0f0"/>)");
    for (int i = 0; i < 3; ++i)
        AddPicture(fmt::format("Filler{}", i), R"(width="2000" height="2000")", "<circle cx='9' cy='9' r='9'/>");
    Files::WriteSafely(dataDir() + "/Scenes/Field.xml", R"(<Scene>
        <Camera name="Camera" orthographicSize="640"/>
        <Sprite name="Field" sprite="Field"/>
        <Sprite name="Filler" sprite="Filler0" hidden="true"/>
      </Scene>)");
    BuildOnCanvas(R"(<Image sprite="Disc"/>)");
    Frame::Compose(Frame::Purpose::Motion);

    constexpr std::array<std::string_view, 2> Shown{"Camera", "Field"};
    Foresight::PrepareScene("Field", 100, Shown);
    Scene::Load("Field");
    Step();
    ASSERT_LT(Frame::Compose(Frame::Purpose::Motion).largestNewBytes, LargeBytes);
    // As the window does after each frame.
    Foresight::Step({});

    Find("Field").SetActive(false);
    Find("Filler").SetActive(true);
    for (int filler = 1; filler <= 6; ++filler)
    {
        Find<SpriteRenderer>("Filler").sprite = Picture::Find(fmt::format("Filler{}", filler % 3));
        ASSERT_GT(Frame::Compose(Frame::Purpose::Motion).largestNewBytes, LargeBytes);
    }
    Find("Filler").SetActive(false);
    Find("Field").SetActive(true);
    EXPECT_GT(Frame::Compose(Frame::Purpose::Motion).largestNewBytes, LargeBytes);
}

/// A scene's work ahead stops short of the cache's budget, which the scene before may have left nearly full of what
/// only it showed. Once the new scene's first frame has taken what it shows, that goes, and its hidden windows have
/// the room.
TEST_F(DrawingTest, WhatOnlyTheSceneBeforeShowedIsForgottenOnceTheNextHasLoaded)
{
    AddPicture("Castle", R"(width="600" height="600")", R"(<rect width="600" height="600" fill="#0f0"/>)");
    Files::WriteSafely(dataDir() + "/Scenes/Field.xml", R"(<Scene>
        <Canvas><Image sprite="Frame" size="200 200"/>
          <Node name="Window" hidden="true"><Image sprite="Disc" size="300 300"/></Node></Canvas>
      </Scene>)");
    BuildOnCanvas(R"(<Image sprite="Castle" size="700 700"/>)");
    Frame::Compose(Frame::Purpose::Motion);
    const std::size_t left = CachedBytes();

    Scene::Load("Field");
    // As the window does after each frame. The first frames, in which the scene starts, are left alone.
    const auto frame = [this] {
        Step();
        Frame::Compose(Frame::Purpose::Motion);
        Foresight::Step({});
    };
    frame();
    frame();
    EXPECT_GT(CachedBytes(), left);
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_LT(CachedBytes(), left);

    Find("Window").SetActive(true);
    const std::size_t ready = CachedBytes();
    Frame::Compose(Frame::Purpose::Motion);
    EXPECT_EQ(CachedBytes(), ready);
}

/// The frames in motion before an announced scene are the last of the one being left: scenery that changes its size
/// there shows the size that is ready rather than take room for a new one. A still frame is as sharp as ever.
TEST_F(DrawingTest, BeforeAnAnnouncedSceneSceneryMakesNoNewSizeInMotion)
{
    constexpr std::size_t LargeBytes = 1 << 20;
    AddPicture("Castle", R"(width="600" height="600")", R"(<rect width="600" height="600" fill="#0f0"/>)");
    AddPicture("Map", R"(width="700" height="1400")", R"(<rect width="700" height="1400" fill="#00f"/>)");
    Build(R"(<Camera name="Camera" orthographicSize="640"/> <Sprite sprite="Castle"/>
             <Node name="Coming" hidden="true"><Sprite sprite="Map"/></Node>)");
    Frame::Compose(Frame::Purpose::Still);
    const auto zoomAndShow = [&](float size, Frame::Purpose purpose) {
        Find<Camera>("Camera").orthographicSize = size;
        // The camera's size is at rest after a frame without change.
        Step(2);
        const Frame frame = Frame::Compose(purpose);
        return frame.largestNewBytes > LargeBytes;
    };

    EXPECT_TRUE(zoomAndShow(600, Frame::Purpose::Motion));
    Foresight::PrepareComing(Find("Coming"), 1, 1);
    EXPECT_FALSE(zoomAndShow(560, Frame::Purpose::Motion));
    EXPECT_TRUE(zoomAndShow(560, Frame::Purpose::Still));
    EXPECT_EQ(Frame::Compose(Frame::Purpose::Motion).patches.at(0).bitmap->size().x, 686);
}

/// A scene that is announced is built without running, and what its first frame will show is rasterised ahead: its
/// screen canvases laid out over the screen, and its world through its own camera, no more than that camera sees.
TEST_F(DrawingTest, AnAnnouncedSceneFindsWhatItShowsFirstReady)
{
    constexpr std::size_t LargeBytes = 1 << 20;
    AddPicture("Backdrop", R"(width="90" height="160")", R"(<rect width="90" height="160" fill="#00f"/>)");
    for (const char* castle : {"Castle", "Yard"})
        AddPicture(castle, R"(width="600" height="600")", R"(<rect width="600" height="600" fill="#0f0"/>)");
    Files::WriteSafely(dataDir() + "/Scenes/Coming.xml", R"(<Scene>
        <Camera name="Camera" orthographicSize="640" at="2000 0 -10"/>
        <Sprite sprite="Castle" at="2000 0"/>
        <Sprite sprite="Yard"/>
        <Canvas><Image sprite="Backdrop" anchor="fill"/></Canvas>
      </Scene>)");
    BuildOnCanvas(R"(<Image sprite="Disc"/>)");
    Frame::Compose(Frame::Purpose::Motion);

    Foresight::PrepareScene("Coming", 0.5f);
    Scene::Load("Coming");
    Step();
    const Frame first = Frame::Compose(Frame::Purpose::Motion);
    EXPECT_LT(first.largestNewBytes, LargeBytes);
    EXPECT_EQ(
        std::ranges::count_if(first.patches, [](const Patch& patch) { return patch.bitmap->bytes() > LargeBytes; }), 2);

    // What its camera did not see is made when it comes into view. A still frame waits for it, where one in motion
    // on a busy machine may show a stand-in first.
    Find("Camera").SetPosition(Vec2(0));
    EXPECT_GT(Frame::Compose(Frame::Purpose::Still).largestNewBytes, LargeBytes);
}

/// So do pictures of every size: in motion, one that is shown at a new size keeps its old copy until the new one is
/// ready.
TEST_F(DrawingTest, InMotionSceneryShowsAtItsOldSharpnessUntilTheNewOneIsReady)
{
    for (const auto& [picture, side] : {std::pair{"Map", 400.0f}, {"Icon", 40.0f}})
    {
        AddPicture(picture, fmt::format(R"(width="{0}" height="{0}")", side),
                   fmt::format(R"(<rect width="{0}" height="{0}" fill="#0f0"/>)", side));
        Node& canvas = BuildOnCanvas(fmt::format(R"(<Image name="Map" sprite="{}"/>)", picture));
        const auto shownTexels = [](Frame::Purpose purpose) {
            const Bitmap& bitmap = *Frame::Compose(purpose).patches.at(0).bitmap;
            EXPECT_EQ(bitmap.Row(bitmap.size().y - 1)[0], 0xff00ff00);
            return bitmap.size().x;
        };
        // A small picture with no copy at all waits only a moment in motion, so the first copy comes from a still
        // frame.
        EXPECT_EQ(shownTexels(Frame::Purpose::Still), side);

        Find("Map").SetSize(Vec2(side * 1.5f));
        {
            // Else a worker may finish the new bitmap before the frame looks for it.
            const Job::HeldWorkers held;
            EXPECT_EQ(shownTexels(Frame::Purpose::Motion), side);
        }
        EXPECT_EQ(shownTexels(Frame::Purpose::Still), side * 1.5f);
        EXPECT_EQ(shownTexels(Frame::Purpose::Motion), side * 1.5f);
        canvas.Destroy();
        Step();
    }
}

/// A window that opens with many new rows does not hold its frame up for them: in motion, what is small and not ready
/// in time comes in a later frame, while a picture that fills the screen is waited for. A still frame has everything.
TEST_F(DrawingTest, InMotionSmallNewBitmapsThatAreNotReadyInTimeComeInALaterFrame)
{
    BuildOnCanvas(R"(<Image sprite="Disc" size="700 1100"/> <Image sprite="Frame" size="100 60" at="0 -200"/>
                     <Text text="Row" fontSize="30" at="0 200"/>)");
    const auto bitmapsShown = [](const Frame& frame) {
        std::set<std::uint64_t> ids;
        for (const Patch& patch : frame.patches)
            ids.insert(patch.bitmapId);
        return ids.size();
    };
    {
        // The workers would fill the small ones at once.
        const Job::HeldWorkers held;
        const Frame first = Frame::Compose(Frame::Purpose::Motion);
        EXPECT_TRUE(first.isPartial);
        ASSERT_EQ(bitmapsShown(first), 1u);
        EXPECT_GT(first.patches.at(0).bitmap->bytes(), 1u << 20);
        EXPECT_EQ(ColorsAt({{0, 0}, {0, 200}}), "f00 f00");
    }
    const Frame still = Frame::Compose(Frame::Purpose::Still);
    EXPECT_FALSE(still.isPartial);
    EXPECT_EQ(bitmapsShown(still), 3u);
    const Frame later = Frame::Compose(Frame::Purpose::Motion);
    EXPECT_FALSE(later.isPartial);
    EXPECT_EQ(later.patches, still.patches);
}

TEST_F(DrawingTest, AWideWindowGetsSideBars)
{
    BuildOnCanvas(R"(<Image size="5000 5000"/>)");
    Screen::SetPixelSize({1000, 640});
    EXPECT_EQ(Screen::size(), Vec2(720, 1280));
    EXPECT_EQ(ColorsAt({{-363, 0}, {-357, 0}, {357, 0}, {363, 0}}), "000 fff fff 000");
}

TEST_F(DrawingTest, ParticlesBurstWhereTheNodeWasPutAndDieOut)
{
    BuildOnCanvas(R"(<Particles name="Puff" sprite="Disc" burst="3" lifetime="1 1" endAlpha="1" worldSpace="true"/>)");
    Find("Puff").anchoredPosition = {100, 0};
    Step();
    Find("Puff").anchoredPosition = {200, 0};
    EXPECT_EQ(ColorsAt({{0, 0}, {100, 0}, {200, 0}}), "000 f00 000");
    RunFor(1.1f);
    EXPECT_EQ(ColorsAt({{100, 0}}), "000");
}

} // namespace
} // namespace ox
