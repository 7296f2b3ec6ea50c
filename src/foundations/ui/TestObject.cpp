/*
 * Decides once, at creation, whether its node is active.
 */
#include "foundations/ui/TestObject.h"

#include "engine/scene/Binder.h"
#include "foundations/common/Constants.h"

namespace ox
{

void TestObject::Awake()
{
    // With both flags on, development mode decides.
    SetActive(mobile && (!test || Constants::DEVELOPMENT_MODE()));
}

void TestObject::Bind(Binder& bind)
{
    bind.Field("test", test);
    bind.Field("mobile", mobile);
}

} // namespace ox
