/*
 * Puts the battle display through preparation, battle, victory, ranking and defeat on five devices
 * that differ in language and partly in size. The constructor sets the screen and begins the run
 * before a test body starts, and Check files the current state under a name that carries the
 * device. States within a test build on each other, so a step added or moved changes the screens
 * that follow it.
 */
#include "battle/hud/HudFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "foundations/data/ResourceItem.h"

namespace ox
{
namespace
{

struct Device
{
    Localizer::Locale locale;
    // Four of the five devices keep this size. The devices are written without member names, so
    // the order of the two members matters.
    Vec2Int pixels{720, 1280};
};

/// Walks through every state of the display and checks that each text fits.
class HudScreensTest : public HudFixture, public testing::WithParamInterface<Device>
{
public:
    // Names both the test instances and their screens. The width is left out, so two devices with
    // the same language and height would clash.
    static std::string NameOf(const Device& device)
    {
        return Format("{0}_{1}", Localizer::NameOf(device.locale), device.pixels.y);
    }

    HudScreensTest()
    {
        // The size has to be set before Begin, so that the scene is laid out for it when it loads.
        Screen::SetPixelSize(GetParam().pixels);
        Begin({.locale = GetParam().locale}, {2, 2, 2, 1});
    }

    void Check(std::string_view name) { CheckScreen(Format("hud-{0}-{1}", NameOf(GetParam()), name)); }
};

TEST_P(HudScreensTest, Preparation)
{
    Check("first");
    GameUnit& hero = AddHero(Duelist, 5);
    for (const int id : {103, 112, 131})
        hero.Equip(std::make_shared<Item>(id));
    AddHero(Knight, 2);
    player.Tap("MeterToggle");
    // The two heroes before this are added in stage 1, where AddHero brings them on to the field,
    // so the jump has to come after them.
    JumpToStage(10);
    AddHero(Archer);
    game().GetItem(20000);
    hud().ReloadButtons(true);
    bar().SetDevil(2, DevilCondition::EnemySpawnRate_1);
    bar().SetSummonChance(2);
    player.Tap("EliteBadge");
    Check("elite");

    player.Tap(PointOn(hero));
    player.Wait(1);
    Check("unit");

    player.Tap("MeterToggle");
    // From here the item box, the new hero, the toast and the trumpets are piled up on purpose, to
    // be seen together in one screen.
    hud().ShowItemInfo(std::make_shared<Item>(20000), {-100, 700});
    game().GenRandomHero();
    hud().ShowToast(Format(L("HeroSummonedFormat"), 2));
    for (const Ref<Animator>& trumpet : hud().trumpets)
        trumpet->SetActive(true);
    player.Wait(0.6f);
    Check("trumpets");

    player.Wait(1);
    SwipeTo(MainUI::BattleView);
    Check("raised");
    hud().ShowRestRetry();
    player.Wait(0.3f);
    Check("retry");
}

TEST_P(HudScreensTest, FinalBattleAndRankingStage)
{
    for (const int id : {Knight, Duelist, Archer})
        AddHero(id, 7);
    JumpToStage(20);
    Check("final");
    player.Tap(hud().startButton);
    player.Wait(0.5f);
    Check("start");

    player.Tap("MeterToggle");
    player.Wait(3);
    // Shown by hand, which spares the test a battle that lasts into overtime.
    hud().ShowOvertime(true);
    for (const Ref<GameUnit>& enemy : game().enemies)
    {
        // Half values leave the bars of health and mana partly filled.
        enemy->SetHp(enemy->maxHp / 2);
        enemy->SetMana(enemy->maxMana / 2);
    }
    player.Wait(0.5f);
    Check("boss");

    // The constructor gave the last level as 1. It is raised before the enemies die, so that the
    // win screen and the ranking stage already meet the new value.
    manager().eliteLevels = {2, 2, 2, 2};
    player.Tap("MeterToggle");
    KillEnemies();
    player.Wait(1.2f);
    Check("win");

    // The start button becomes usable again once the victory has played out; before that a tap on
    // it would do nothing.
    player.WaitUntil([] { return hud().startButton->interactable; });
    player.Wait(1);
    Check("ranking-bar");
    player.Tap(hud().startButton);
    player.Wait(6);
    Check("ranking");
}

TEST_P(HudScreensTest, Defeat)
{
    GameUnit& hero = AddHero(Knight);
    player.Tap(hud().startButton);
    player.Wait(2);
    // The test added no other hero, so this death loses the battle.
    hero.Die();
    player.Wait(0.9f);
    Check("defeat");

    player.Wait(1.5f);
    hud().ShowItemReward({ResourceItem::Get(Sword), ResourceItem::Get(20000)}, false);
    player.Wait(0.4f);
    Check("rewards");
}

INSTANTIATE_TEST_SUITE_P(Devices, HudScreensTest,
                         testing::Values(Device{Localizer::Locale::EN_US}, Device{Localizer::Locale::KR},
                                         Device{Localizer::Locale::JA, {1080, 2400}}, Device{Localizer::Locale::ZH_CH},
                                         Device{Localizer::Locale::ZH_TW}),
                         [](const auto& info) { return HudScreensTest::NameOf(info.param); });

} // namespace
} // namespace ox
