#pragma once

#include "engine/scene/Component.h"

namespace ox
{

class Toggle;

/// For developers: four switches, which are kept in the preferences when the scene ends.
class DevOptionPanel : public Component
{
public:
    Ref<Toggle> showMyTarget;
    Ref<Toggle> showEnemyTarget;
    Ref<Toggle> showMyPath;
    Ref<Toggle> showEnemyPath;

    void Bind(Binder& bind) override;

protected:
    void OnDestroy() override;
};

} // namespace ox
