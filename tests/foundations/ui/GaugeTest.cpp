/*
 * Drives gauges, markers and number texts built from markup, and reads back what they show. A test
 * sets a value, lets simulated time pass with Step or RunFor where something animates, then checks
 * fills, texts, colours or positions. Several checks come in pairs, one before an animation can
 * have ended and one after, so the durations are part of what is tested.
 */
#include "foundations/ui/displays/Gauge.h"
#include "engine/core/Format.h"
#include "engine/ui/Layout.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/displays/GaugeMarker.h"
#include "foundations/ui/displays/IconGauge.h"
#include "foundations/ui/displays/InstantText.h"
#include "foundations/ui/displays/LerpText.h"

namespace ox
{

namespace
{

class GaugeTest : public WidgetFixture
{
protected:
    // The extra markup lands inside the Use element, so a test can add to or override parts of the
    // template, as the delay test does.
    Gauge& BuildGauge(const std::string& more = "")
    {
        BuildOnCanvas(R"(<Use template="HealthGauge" name="Gauge" size="308 32">)" + more + "</Use>");
        return Find<Gauge>("Gauge");
    }
};

TEST_F(GaugeTest, ItEasesToItsValueInFifteenFramesAndReportsTheMaximumOnce)
{
    Gauge& gauge = BuildGauge();
    Step();
    std::vector<int> shown;
    int full = 0;
    gauge.Set(0, 100);
    gauge.SetMaxCallback(CountInto(full));
    gauge.SetValueCallback(RecordInto(shown));
    gauge.SetValue(100);
    // The direct gauge and the label jump at once; the other gauge is still easing.
    EXPECT_EQ(gauge.directGauge->fillAmount, 1);
    EXPECT_EQ(gauge.valueText->text, "100");

    Step(14);
    EXPECT_LT(gauge.gauge->fillAmount, 1);
    Step(5);
    EXPECT_EQ(gauge.gauge->fillAmount, 1);
    EXPECT_EQ(shown.size(), 16u);
    // The third report matches a quadratic ease-out at frame 3 of 15: 1 - 0.8 * 0.8 = 0.36, so 36
    // of 100.
    EXPECT_EQ(shown[2], 36);
    EXPECT_EQ(full, 1);
}

TEST_F(GaugeTest, ItWaitsOutItsDelayWhileItsLabelCounts)
{
    Gauge& gauge = BuildGauge(R"(<Gauge delay="0.5"/><Set node="Value"><LerpText speedRatio="5"/></Set>)");
    gauge.Set(100, 100, true);
    gauge.SetTextFormatFunc([](int value, int maxValue) { return Format("{0}/{1}", value, maxValue); });
    Step();
    gauge.SetValue(30);
    EXPECT_EQ(gauge.valueText->text, "100/100");

    RunFor(0.45f);
    // Still inside the 0.5 s delay, so the fill has not moved although the label may already be
    // counting.
    EXPECT_EQ(gauge.gauge->fillAmount, 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 0.3f);
    EXPECT_EQ(gauge.valueText->text, "30/100");
}

TEST_F(GaugeTest, AShieldPastTheMaximumSqueezesTheBarAndEndsWithIt)
{
    Gauge& gauge = BuildGauge();
    gauge.Set(80, 100, true);
    gauge.SetShieldValue(40);
    Step();
    const Node& shield = gauge.shieldGauge->node();
    EXPECT_TRUE(shield.IsActive());
    // Value and shield add up to 120, more than the maximum of 100, so 120 becomes the full width:
    // 80/120 for the bar and 40/120 for the shield.
    EXPECT_FLOAT_EQ(gauge.gauge->fillAmount, 2 / 3.0f);
    EXPECT_FLOAT_EQ(shield.size().x, 100);
    EXPECT_FLOAT_EQ(shield.worldRect().max.x, gauge.gauge->node().worldRect().max.x);

    gauge.SetShieldValue(0);
    // A maximum of zero must give an empty bar; a plain 0/0 would be NaN and fail the comparison
    // below.
    gauge.Set(0, 0, true);
    EXPECT_FALSE(shield.IsActive());
    EXPECT_EQ(gauge.gauge->fillAmount, 0);
    EXPECT_EQ(shield.size().x, 0);
}

TEST_F(GaugeTest, MarksShowEveryHundredPointsThatAreReached)
{
    auto& strip = *Build(R"(<Node size="202 10"><Grid cellSize="2 10" align="left"/>
                              <GaugeMarker gridLayoutGroup="#" marker="#Mark"/><Image name="Mark"/></Node>)")
                       .Get<GaugeMarker>();
    // Hidden marks stay in the list with zero alpha, so the string shows the length of the list as
    // well as which marks are lit.
    const auto marksFor = [&](int value, int shield, int maxValue) {
        strip.Set(value, shield, maxValue);
        std::string marks;
        for (const Ref<Image>& mark : strip.markers)
            marks += mark->color.a > 0 ? '|' : '.';
        return marks;
    };

    EXPECT_EQ(marksFor(60, 0, 60), ".");
    EXPECT_EQ(strip.gridLayoutGroup->spacing.x, 0);
    EXPECT_EQ(marksFor(1000, 0, 1000), ".|||||||||.");
    // Value and shield count together: 450 points reach the marks at 100 to 400.
    EXPECT_EQ(marksFor(350, 100, 1000), ".||||......");
    EXPECT_EQ(marksFor(12000, 0, 12000), ".||||......");
    Step();
    EXPECT_FLOAT_EQ(strip.markers[5]->node().position().x, strip.node().position().x);

    EXPECT_EQ(marksFor(2000, 0, 2000), ".|||||||||||||||||||.");
    // The list keeps its 21 marks when the maximum shrinks, so the mark at 1000 is no longer the
    // last one and stays lit.
    EXPECT_EQ(marksFor(1000, 0, 1000), ".||||||||||..........") << "a full gauge hides the list's last mark";
    EXPECT_EQ(marksFor(950, 0, 950), ".|||||||||...........");
}

TEST_F(GaugeTest, ACountingTextEndsExactlyOnATargetThatNoFloatHolds)
{
    auto& counter = *Build("<Text><LerpText/></Text>").Get<LerpText>();
    counter.Set(600, "{0} gold");
    Step();
    EXPECT_EQ(counter.valueText->text, "10 gold");

    // This is 2^24 + 1, which a float rounds to 16777216, so the last step has to take the integer
    // target itself.
    counter.Set(16'777'217);
    RunFor(20);
    EXPECT_EQ(counter.valueText->text, "16777217");
}

TEST_F(GaugeTest, IconsAreLitByAnyShareOfTheirUnit)
{
    Node& row = Build(R"(<Node><IconGauge prefab="#Icon" numberUnit="2"/>
                           <Image name="Icon" active="false"><IconGaugeItem bgImage="#" fillImage="#Lit"/>
                             <Image name="Lit"/></Image></Node>)");
    const auto lit = [&] {
        std::string icons;
        for (const IconGaugeItem* item : row.GetAllInChildren<IconGaugeItem>())
            icons += item->fillImage->IsActive() ? '*' : '.';
        return icons;
    };
    auto& gauge = *row.Get<IconGauge>();

    gauge.Init(5, 3);
    // A maximum of 5 in units of 2 needs three icons, and a value of 3 reaches into the second.
    EXPECT_EQ(lit(), "**.");
    gauge.SetValue(-1);
    EXPECT_EQ(lit(), "...");
    gauge.Init(2, 2);
    EXPECT_EQ(lit(), "*");
}

TEST_F(GaugeTest, AnInstantTextStaysThenFloatsAwayAndIsDestroyed)
{
    // Held as a Ref because the label destroys itself; the last check reads the Ref after that.
    const Ref<InstantText> label = Build(R"(<Text active="false"><InstantText text="#"/></Text>)").Get<InstantText>();
    label->Show({5, 100}, "+1");
    RunFor(0.55f);
    EXPECT_EQ(label->text->color.a, 1);
    RunFor(0.3f);
    EXPECT_LT(label->text->color.a, 0.5f);
    EXPECT_GT(label->node().anchoredPosition.y, 105);
    RunFor(0.3f);
    EXPECT_FALSE(label);
}

} // namespace

} // namespace ox
