// Combat waits for the events of a character's clips, and shows effects by name: both must work for every record.

#include "app/GameComponents.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/GameUnit.h"
#include "battle/units/hits/Arrow.h"
#include "engine/core/Xml.h"
#include "engine/platform/Content.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceManager.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <utility>

namespace ox
{
namespace
{

using testing::ElementsAre;

// The time given to a clip before its events are compared. Events of a longer clip would be
// missing from its own list and could turn up in the next one.
constexpr float LongestClipSeconds = 2;

class BattleTemplates : public EngineFixture
{
protected:
    BattleTemplates()
    {
        RegisterGameComponents();
        ResourceManager::Load();
    }

    static Node& Make(std::string_view prefab) { return SimpleAssetDB::GetPrefab(prefab).InstantiateActive(nullptr); }
};

/// Stands in for the unit that a character belongs to.
class EventListener : public GameUnit
{
public:
    // Hands over the events and leaves the list empty, so what one clip sent is not counted again
    // for the next.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    // Records the name in place of the unit's own reaction, so the events are seen without any
    // combat following from them.
    void HandleEvent(std::string_view eventName) override { _events.emplace_back(eventName); }

    std::vector<std::string> _events;
};

// One listener serves for all the characters in turn. Each is made under its node, goes through
// its clips one at a time, and is destroyed before the next is made.
TEST_F(BattleTemplates, EveryCharacterSendsTheEventsThatCombatWaitsFor)
{
    auto& listener = Node::Create("Listener").Add<EventListener>();
    const auto eventsOfClip = [&] {
        RunFor(LongestClipSeconds);
        return listener.TakeEvents();
    };
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
    {
        SCOPED_TRACE(unit->prefab);
        Node& character = SimpleAssetDB::GetCharacter(unit->prefab).InstantiateActive(&listener.node());
        const Ref<UnitController> controller = character.Get<UnitController>();
        controller->target = &listener;
        // A unit without a summon trigger has no such clip to check.
        if (!unit->summonTrigger.empty())
        {
            controller->SetTrigger(unit->summonTrigger);
            EXPECT_THAT(eventsOfClip(), ElementsAre("SummonEnd"));
        }
        for (const auto strike : {&UnitController::Attack, &UnitController::Skill})
        {
            // An idle that is still pending must not cut the blow short.
            controller->SetIdle(0);
            ((*controller).*strike)();
            // Exactly these two, in this order: a missing, repeated or additional event fails as
            // well.
            EXPECT_THAT(eventsOfClip(), ElementsAre("ShootSkill", "SkillEnd"));
        }
        // Gone before the next unit is made, so that a late event of this one is less likely to
        // reach the shared list.
        character.Destroy();
    }
}

// Nothing is compared within the loop. A broken effect shows as an error while it is made or
// played, and the fixture fails a test on a logged error.
TEST_F(BattleTemplates, EveryEffectCanBeMadeAndPlayed)
{
    int count = 0;
    for (const std::string& file : Content::List("Library/Effects", ".xml"))
    {
        const XmlDocument library = Content::ReadXml(file);
        for (XmlElement element : library.root().Children("Template"))
        {
            const std::string name(element.Attribute("name").value());
            if (!name.starts_with("Prefabs/"))
                continue;
            // Cuts at the first slash only, so "Prefabs/Hits/Spark" becomes "Hits/Spark" and inner
            // folders stay in the name.
            Make(name.substr(name.find('/') + 1));
            ++count;
        }
    }
    RunFor(LongestClipSeconds);
    // Without this, an empty listing or a changed name prefix would let the test pass with nothing
    // made.
    EXPECT_GT(count, 0);
}

TEST_F(BattleTemplates, TheTablesEffectsEndByThemselvesUnlessTheyLoop)
{
    // The Ref turns false once its node is destroyed, which is how the end of an effect is noticed
    // below. A plain pointer could not tell.
    std::vector<std::pair<VisualEffect, Ref<Node>>> shown;
    const auto show = [&](const std::vector<VisualEffect>& effects) {
        for (const VisualEffect& effect : effects)
            shown.emplace_back(effect, &Make(effect.prefab));
    };
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
        show(unit->effects);
    for (const ResourceSkill* skill : ResourceSkill::GetAll())
        show(skill->effects);

    // All effects play at once, for 4 seconds in total, so one that does not loop has to be gone
    // by then.
    RunFor(2 * LongestClipSeconds);
    // Checks both ways: a looping effect that vanished fails just like a single one that stayed.
    for (const auto& [effect, object] : shown)
        EXPECT_EQ(bool(object), effect.isLoop) << effect.prefab;
}

TEST_F(BattleTemplates, TheTablesArrowsAreArrows)
{
    // The test on the attack type comes first and cuts the expression short, so no arrow is made
    // for units that do not shoot one. The skills below have no such condition: each must name a
    // prefab with an Arrow.
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
        EXPECT_TRUE(unit->atkType != ResourceSkill::AtkType::Arrow || Make(unit->arrowPrefab).Get<Arrow>())
            << unit->arrowPrefab;
    for (const ResourceSkill* skill : ResourceSkill::GetAll())
        EXPECT_TRUE(Make(skill->arrowPrefab).Get<Arrow>()) << skill->arrowPrefab;
}

} // namespace
} // namespace ox
