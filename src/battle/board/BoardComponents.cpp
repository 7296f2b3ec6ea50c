/*
 * Pairs component classes with string keys, one Register call per class, so that a scene file can
 * ask for a component by name. RegisterBoardComponents is the entry point and hands the isometric
 * classes to a helper in this file. Each key repeats its class name, but the compiler does not
 * compare the two, so renaming a class leaves its key as it was. Board is not among them: it has
 * pure virtual functions and cannot be created itself.
 */
#include "battle/board/BoardComponents.h"

#include "battle/board/DragUnit.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/isometric/FollowCamera.h"
#include "battle/board/isometric/IsometricObject.h"
#include "battle/board/isometric/IsometricWorld.h"
#include "battle/board/isometric/Map.h"
#include "battle/board/isometric/ObjectSelector.h"
#include "battle/board/isometric/Props.h"
#include "battle/board/isometric/TouchCamera.h"
#include "battle/board/isometric/WorldObject.h"
#include "battle/board/items/ItemGetEffect.h"
#include "battle/board/items/TileBuffUnit.h"
#include "battle/board/pools/GameObjectPool.h"
#include "battle/board/pools/UnitPool.h"
#include "battle/board/terrain/ObstacleUnit.h"
#include "battle/board/view/DepthOrder.h"
#include "battle/board/view/FieldViewButton.h"
#include "battle/board/view/FogManager.h"
#include "battle/board/view/LineSprite.h"
#include "battle/board/view/Motions.h"
#include "battle/board/view/Moving.h"
#include "battle/board/view/SayBalloon.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/board/view/UnitController.h"
#include "engine/scene/Components.h"

namespace ox
{

namespace
{

// The classes behind the isometric headers, with the traps, warps and hit points that belong to
// them. File-local, so these keys are registered only through the function below.
void RegisterIsometricKit()
{
    Components::Register<ColliderCallback>("ColliderCallback");
    Components::Register<FollowCamera>("FollowCamera");
    Components::Register<IsometricObject>("IsometricObject");
    Components::Register<IsometricWorld>("IsometricWorld");
    Components::Register<Map>("Map");
    Components::Register<ObjectSelector>("ObjectSelector");
    Components::Register<SlowArea>("SlowArea");
    Components::Register<TouchCamera>("TouchCamera");
    Components::Register<Trap>("Trap");
    Components::Register<Warp>("Warp");
    Components::Register<WorldObject>("WorldObject");
    Components::Register<WorldObjectHp>("WorldObjectHp");
    Components::Register<WorldObjectHpSpriteSwitch>("WorldObjectHpSpriteSwitch");
}

} // namespace

// Has to run before the first scene or prefab that names one of these components is loaded.
void RegisterBoardComponents()
{
    Components::Register<GridObject>("GridObject");
    Components::Register<GridTile>("GridTile");
    Components::Register<UnitGrid>("UnitGrid");
    Components::Register<GameObjectPool>("GameObjectPool");
    Components::Register<UnitPool>("UnitPool");

    // Board calls Get for ItemUnit and ObstacleUnit on the prefabs it has just instantiated, and
    // uses the result unchecked, so those prefabs must carry them.
    Components::Register<DragUnit>("DragUnit");
    Components::Register<ItemGetEffect>("ItemGetEffect");
    Components::Register<ItemUnit>("ItemUnit");
    Components::Register<ObstacleUnit>("ObstacleUnit");
    Components::Register<TileBuffUnit>("TileBuffUnit");
    Components::Register<UnitController>("UnitController");
    Components::Register<SayBalloon>("SayBalloon");

    // TouchCamera2 is the camera control that Board refers to; TouchCamera, in the isometric
    // group, is a separate class under its own key.
    Components::Register<FieldViewButton>("FieldViewButton");
    Components::Register<FogManager>("FogManager");
    Components::Register<TouchCamera2>("TouchCamera2");

    Components::Register<AngleCircle>("AngleCircle");
    Components::Register<AutoRotate>("AutoRotate");
    Components::Register<CirclePosition>("CirclePosition");
    Components::Register<DoNotRotate>("DoNotRotate");
    Components::Register<EggTween>("EggTween");
    Components::Register<LineSprite>("LineSprite");
    Components::Register<Moving>("Moving");
    Components::Register<OrderInLayerByZ>("OrderInLayerByZ");
    Components::Register<OrderZByY>("OrderZByY");
    Components::Register<RandomRotation>("RandomRotation");
    Components::Register<UpdateSortingOrder>("UpdateSortingOrder");

    RegisterIsometricKit();
}

} // namespace ox
