#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Prefab.h"

#include <vector>

namespace ox
{

class ResourceSynergy;

/// The icon and name of one synergy.
class SynergyItem : public Component
{
public:
    Ref<Image> icon;
    Ref<Text> nameText;

    const ResourceSynergy* synergy() const { return _synergy; }

    void Set(const ResourceSynergy& synergy, Callback<SynergyItem&> onClick);
    void OnClick() { _onClickCallback(*this); }

    void Bind(Binder& bind) override;

private:
    const ResourceSynergy* _synergy = nullptr;
    Callback<SynergyItem&> _onClickCallback;
};

/// Describes a synergy until the next press outside it.
class SynergyInfoPanel : public Component
{
public:
    Ref<Image> descIcon;
    Ref<Text> descText;

    void Show(const ResourceSynergy& synergy);

    void Bind(Binder& bind) override;

protected:
    void Update() override;
};

/// Lists the synergies of the current deck, and keeps up with it.
class SynergyPanel : public Component
{
public:
    Ref<Text> noSynergy;
    /// Takes the items.
    Ref<Node> grid;
    Prefab itemPrefab;
    Ref<SynergyInfoPanel> synergyInfo;

    void Init() { Reload(); }
    void Reload();
    void OnClickSynergy(const SynergyItem& item);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    /// The language, too, may have changed while it was away.
    void OnEnable() override { Init(); }

private:
    std::vector<Ref<SynergyItem>> _currentSynergies;
};

} // namespace ox
