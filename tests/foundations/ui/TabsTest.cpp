/*
 * Builds tab bars, taps them and checks pages, styles and callbacks. A tab's button calls Select
 * on its TabComponent, and the TabManager then switches the pages, restyles the tabs and reports
 * the chosen index. Tabs are either listed in the markup or made from a template by Init, and both
 * ways are tested.
 */
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/tabs/TabManager.h"
#include "foundations/ui/tabs/TweenTab.h"

namespace ox
{

namespace
{

class TabsTest : public WidgetFixture
{
protected:
    // Runs before each test body, so the template exists when markup refers to it. The index
    // defaults to 0 and can be set on the Use element; a bare "#" means the node itself.
    TabsTest()
    {
        Define(R"(<Template name="TestTab" index="0">
                    <Button size="100 80" onClick="TabComponent.Select">
                      <TabComponent index="$index" targetImage="#" targetText="#Name" selectedObject="#Glow"/>
                      <Node name="Glow"/>
                      <Text name="Name"><TabResponsePosition selectedPosition="0 20"/><ZorvOutline/></Text>
                    </Button>
                  </Template>)");
    }

    std::vector<int> selections;
};

TEST_F(TabsTest, ATapShowsItsPageRestylesTheTabsAndCallsBack)
{
    BuildOnCanvas(R"(<Node name="Bar">
                       <TabManager tabs="#A #B" objects="#PageA #PageB" index="1" textToggleType="ColorAndOutline"
                                   selectedTextColor="#f00"/>
                       <Use template="TestTab" name="A" at="-100 0"/><Use template="TestTab" name="B" index="1"/>
                       <Node name="PageA"/><Node name="PageB"/>
                     </Node>)");
    auto& bar = Find<TabManager>("Bar");
    // Init applies and reports the starting index, which is why the recorded list begins with 1.
    bar.Init(RecordInto(selections));
    Step();
    EXPECT_FALSE(Find("PageA").IsActive());

    player.Tap("A");
    player.Wait(0.3f);
    // Tab A must show every selected trait and tab B none of them. Green tells the colours apart:
    // red has 0, the default text colour has 1.
    for (const bool selected : {true, false})
    {
        const TabComponent& tab = *bar.tabs[selected ? 0 : 1];
        EXPECT_EQ(bar.objects[tab.index]->IsActive(), selected);
        EXPECT_EQ(tab.selectedObject->IsActive(), selected);
        EXPECT_EQ(tab.targetText->node().anchoredPosition.y, selected ? 20 : 0);
        EXPECT_EQ(tab.targetText->color.g, selected ? 0 : 1);
        EXPECT_EQ(tab.targetText->outlineWidth > 0, selected);
    }

    // A negative index selects nothing: the pages are hidden and -1 is still reported.
    bar.OnClick(-1);
    EXPECT_FALSE(Find("PageA").IsActive());
    EXPECT_THAT(selections, ElementsAre(1, 0, -1));
}

TEST_F(TabsTest, MadeTabsStandSideBySideWithThePicturesOfTheirPlaces)
{
    BuildOnCanvas(R"(<Node name="Bar">
                       <TabManager tabPrefab="TestTab" toggleType="MultiSprite" leftNormalSprite="Icons/Left"
                                   leftSelectedSprite="Icons/Gold" centerNormalSprite="Icons/Minus"
                                   centerSelectedSprite="Icons/Cash" rightNormalSprite="Icons/Right"/>
                     </Node>)");
    auto& bar = Find<TabManager>("Bar");
    const auto pictures = [&] {
        std::vector<std::string> names;
        for (const Ref<TabComponent>& tab : bar.tabs)
            names.push_back(tab->targetImage->sprite.name());
        return names;
    };

    // Two names for three tabs: the third must still be made. The first tab starts selected, so it
    // shows the left selected picture.
    bar.Init(3, {"Daily", "Weekly"}, RecordInto(selections));
    EXPECT_THAT(pictures(), ElementsAre("Icons/Gold", "Icons/Minus", "Icons/Right"));
    EXPECT_EQ(bar.tabs[2]->node().anchoredPosition.x, 128);

    player.Tap(bar.tabs[1]);
    // Each tab keeps the picture set of its place, so the first returns to its left normal picture
    // when the middle one is selected.
    EXPECT_THAT(pictures(), ElementsAre("Icons/Left", "Icons/Cash", "Icons/Right"));
    EXPECT_EQ(selections.back(), 1);
}

TEST_F(TabsTest, ALobbyTabEndsAtTheWidthAskedForLast)
{
    auto& tab = *Build(R"(<Use template="TestTab"><TweenTab tabComponent="#"/></Use>)").Get<TweenTab>();
    tab.Init(180, 135);
    // Starts the change to 135 and reverses it after three frames. The earlier tween must not pull
    // the width away from 180 afterwards.
    tab.SetToggle(false);
    Step(3);
    tab.SetToggle(true);
    RunFor(0.25f);
    EXPECT_EQ(tab.node().size(), Vec2(180, 140));
}

} // namespace

} // namespace ox
