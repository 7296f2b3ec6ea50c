/*
 * Walks through the widgets of the gallery scene at two window sizes, using the list, the text
 * field and a held button in turn. After the list and at the end it checks that no visible text
 * has a fault, and it takes a screenshot at each stage.
 */
#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Files.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

/// The parameter is the window's size in pixels. Set OXBRELL_SHOTS to a folder to look at it.
class GalleryTest : public EngineFixture, public testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(GalleryTest, EveryWidgetCanBeUsedAndEveryTextFits)
{
    const auto [width, height] = GetParam();
    Screen::SetPixelSize({width, height});
    // value() throws when the gallery file cannot be read, which ends the test here.
    Build(Files::Read(SourcePath("tests/engine/ui/Gallery.xml")).value());

    player.ScrollTo("LastSlot");
    player.Tap(player.FindText("Two"));
    player.Tap("Rank");
    EXPECT_THAT(player.ScreenFaults(), testing::IsEmpty());
    player.Screenshot(Format("gallery-{0}-list", width));

    player.Tap(player.FindText("여왕"));
    player.Type("Name", "<b>Ox</b> ");
    // Left uncommitted on purpose: the picture shows a composition in progress behind the typed
    // text.
    Input::PostComposition("한글");
    Step();
    player.Screenshot(Format("gallery-{0}-typing", width));

    player.Press("Held");
    EXPECT_THAT(player.VisibleTexts(), testing::IsSupersetOf({"여왕", "<b>Ox</b> 한글"}));
    EXPECT_THAT(player.ScreenFaults(), testing::IsEmpty());
    player.Screenshot(Format("gallery-{0}-held", width));
}

// The widths differ, which keeps the screenshot names of the two runs apart.
INSTANTIATE_TEST_SUITE_P(Windows, GalleryTest, testing::Values(std::pair(540, 960), std::pair(1080, 2400)));

} // namespace
} // namespace ox
