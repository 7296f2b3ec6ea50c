#pragma once

#include "battle/flow/hud/development/DevList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

class InputField;

/// For developers: changes the run's hero pool and the levels of the player's cards.
class DevDeckPanel : public Component
{
public:
    /// One of each for every hero of the pool.
    std::vector<Ref<Dropdown>> dropdowns;
    std::vector<Ref<InputField>> levels;
    Ref<InputField> globalLevel;

    void Init();
    void Show();
    void Close() { SetActive(false); }
    void OnChanged();
    /// Gives every card the level typed into `globalLevel`.
    void OnGlobalLevelSet();

    void Bind(Binder& bind) override;

private:
    /// Empty before `Init`.
    std::vector<DevList> _lists;
    /// Off while the panel fills its own controls.
    bool _setted = false;
};

} // namespace ox
