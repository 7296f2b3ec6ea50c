/*
 * Checks the scene components around the board: the tile projection, the level map with its
 * following camera, the free camera, and breakable objects. Each test builds its nodes from XML,
 * takes components from them, acts on them and, where movement or destruction needs time, runs
 * frames before it looks. World points, tile positions and picture names are then compared with
 * worked values.
 */
#include "app/GameComponents.h"
#include "battle/board/isometric/FollowCamera.h"
#include "battle/board/isometric/IsometricObject.h"
#include "battle/board/isometric/IsometricWorld.h"
#include "battle/board/isometric/Map.h"
#include "battle/board/isometric/WorldObject.h"
#include "battle/units/hits/DamageInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class IsometricTest : public EngineFixture
{
public:
    // Registers the game's components before a test body builds XML that names them.
    IsometricTest() { RegisterGameComponents(); }
};

TEST_F(IsometricTest, ObjectsStandOnTheirTilesAndFollowTheProjection)
{
    Build(R"(<Node name="World"><IsometricWorld height="4"/>
               <Node name="Tree"><IsometricObject tilePosition="3 1 0"/></Node>
             </Node>)");
    auto& world = Find<IsometricWorld>("World");
    const Node& tree = Find("Tree");
    EXPECT_LT(Length(Vec2(tree.localPosition()) - Vec2(128, -128)), 0.01f);
    EXPECT_EQ(world.GetTileIntPosition(tree.localPosition()), Vec2Int(3, 1));

    // No frame is run between this call and the checks, so the change of projection must move
    // objects that are already placed within the call itself. Tile {3, 1} goes from 128, -128 to
    // 128, 240 and still converts back to the same tile.
    world.SetStaggered(true);
    EXPECT_EQ(tree.localPosition(), Vec3(128, 240, 10));
    EXPECT_EQ(world.GetTilePosition(tree.localPosition()), Vec2(3, 1));
}

TEST_F(IsometricTest, AMapBlocksWhatIsNotItsRouteAndFencesTheCameraIn)
{
    Build(R"(<Camera name="Camera"><ObjectSelector key="Camera"/><FollowCamera camera="#"/></Camera>
             <Node name="Hero" at="900 10"/>
             <Node name="Level"><Map/>
               <Node name="Ground" size="1000 600"/>
               <Node name="Rock" at="100 0"><Collider size="20 20"/></Node>
               <Node name="Route"><Collider size="20 20"/><Node at="1 2"/><Node at="3 4"/></Node>
             </Node>)");
    auto& map = Find<Map>("Level");
    // Run before the path and the blocked points are read. The route's points come from the
    // children of Route, in their order.
    map.Init(true);
    EXPECT_EQ(map.path, (std::vector<Vec2>{{1, 2}, {3, 4}}));
    // Route stands at the origin with a collider of its own, so a free origin shows that this
    // collider does not count as an obstacle.
    EXPECT_FALSE(map.IsBlock({0, 0}));
    EXPECT_TRUE(map.IsBlock({100, 0}));
    // No collider is here; the ground is 1000 wide about the origin and ends at 500, and what lies
    // beyond it blocks.
    EXPECT_TRUE(map.IsBlock({600, 0}));

    Find<FollowCamera>("Camera").SetTarget(&Find("Hero"), false);
    RunFor(5);
    // The hero at x = 900 is past the ground's edge at 500. The camera stops at 300 and does not
    // go after him, while y = 10 is within its range and is followed.
    EXPECT_EQ(Vec2(Find("Camera").position()), Vec2(300, 10));
}

TEST_F(IsometricTest, TheFreeCameraKeepsTheGroundUnderThePointerAndZoomsWithinLimits)
{
    auto& camera = *Build(R"(<Camera orthographicSize="160"><TouchCamera/></Camera>)").Get<Camera>();
    // The world point under the finger is taken before the drag; afterwards the same point must
    // lie under the place where the finger ended.
    const Vec2 held = camera.ScreenToWorld({300, 600});
    player.Drag(Vec2(300, 600), Vec2(500, 900));
    RunFor(2);
    EXPECT_LT(Length(camera.ScreenToWorld({500, 900}) - held), 0.1f);

    player.Scroll(Vec2(300, 600), -100);
    RunFor(2);
    // The scroll is far larger than needed, so the size comes to rest at its upper limit, three
    // times the 160 it began with.
    EXPECT_NEAR(camera.orthographicSize, 480, 0.1f);
}

TEST_F(IsometricTest, AWorldObjectChangesItsPictureAndBreaksAtTheThirdHit)
{
    const Ref<WorldObject> crate = Build(R"(
        <Sprite name="Crate"><WorldObject destroyOnDie="true"/>
          <WorldObjectHpSpriteSwitch type="Ratio" targetRenderer="#">
            <Pair value="1" sprite="Board/Pillar"/><Pair value="0.5" sprite="Board/Stump"/>
          </WorldObjectHpSpriteSwitch>
        </Sprite>)")
                                       .Get<WorldObject>();
    DamageInfo blow;
    blow.objectValue = 1;
    crate->Init(1);
    // Equal blows that break the crate at the third leave 2/3, 1/3 and 0 of its strength. At 2/3
    // the picture for 1 still shows; at 1/3 and at 0 it is the one for 0.5.
    for (const char* picture : {"Board/Pillar", "Board/Stump", "Board/Stump"})
    {
        EXPECT_TRUE(crate->Hit(blow));
        EXPECT_EQ(Find<SpriteRenderer>("Crate").sprite.name(), picture);
    }
    // A broken crate refuses further hits. It can still be called here because it goes away during
    // the next step, after which the reference reads as empty.
    EXPECT_FALSE(crate->Hit(blow));
    Step();
    EXPECT_FALSE(crate);
}

} // namespace
} // namespace ox
