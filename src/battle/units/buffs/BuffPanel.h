#pragma once

#include "battle/units/hits/DamageInfo.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace ox
{

class Buff;
class BuffIcon;
class Canvas;
class CanvasGroup;
class GridLayoutGroup;
class Item;

/// The strip of item and tile buff icons over a unit.
class BuffPanel : public Component
{
public:
    Ref<GridLayoutGroup> gridLayoutGroup;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Prefab buffPrefab;

    const std::vector<Ref<BuffIcon>>& icons() const { return _buffs; }

    /// The holder's team decides how the icon enters.
    void AddBuff(Team team, const Buff& buff);
    void AddBuff(Team team, const std::string& type, Picture icon, float time, float maxTime, bool overlap,
                 bool infinite, const Item* item);
    /// The first icon with that picture.
    void RemoveBuff(Picture icon);
    void Clear();
    /// The larger look, in a column, for the view of the whole field.
    void SetViewMode(bool set);
    /// Flies in from the middle of the screen, to show that an enemy was given equipment.
    void EquipEffect();
    void Bind(Binder& bind) override;

private:
    std::vector<Ref<BuffIcon>> _buffs;
    Tween _flight;
};

} // namespace ox
