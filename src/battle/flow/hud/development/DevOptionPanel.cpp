/*
 * Binds four switches and writes their states to the preferences as 0 or 1 when the component is
 * destroyed. Until then a change lives only in the switch itself.
 */
#include "battle/flow/hud/development/DevOptionPanel.h"

#include "account/player/ZorvPrefs.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "foundations/common/Constants.h"

namespace ox
{

void DevOptionPanel::OnDestroy()
{
    // Outside development mode the stored values stay as they were.
    if (!Constants::DEVELOPMENT_MODE())
        return;

    ZorvPrefs::SetInt("showMyTarget", showMyTarget->isOn(), false);
    ZorvPrefs::SetInt("showEnemyTarget", showEnemyTarget->isOn(), false);
    ZorvPrefs::SetInt("showMyPath", showMyPath->isOn(), false);
    ZorvPrefs::SetInt("showEnemyPath", showEnemyPath->isOn(), false);
}

void DevOptionPanel::Bind(Binder& bind)
{
    bind.Field("showMyTarget", showMyTarget);
    bind.Field("showEnemyTarget", showEnemyTarget);
    bind.Field("showMyPath", showMyPath);
    bind.Field("showEnemyPath", showEnemyPath);
}

} // namespace ox
