#pragma once

#include "foundations/ui/layout/RectWidget.h"

#include <vector>

namespace ox
{

class ConditionalGroup;
class GameUnit;
class Gauge;
class Image;
class ItemInfoPanel;
class Text;

/// Tells all about the unit that the player tapped, and follows it while it is shown.
class UnitInfoPanel : public RectWidget
{
public:
    static inline Ref<UnitInfoPanel> Instance;

    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Image> unitImage;
    /// Takes the unit's tier, from 1 to 4.
    Ref<ConditionalGroup> tierCondGroup;
    Ref<Text> atkText;
    Ref<Text> matkText;
    Ref<Text> atkSpeedText;
    Ref<Gauge> hpGauge;
    Ref<Gauge> mpGauge;

    Ref<Node> skillArea;
    Ref<Image> skillIconImage;
    Ref<Text> skillNameText;
    Ref<Text> skillTierText;
    Ref<Text> skillDescText;

    /// Holds the item panels, beside this one.
    Ref<Node> itemColumn;
    std::vector<Ref<ItemInfoPanel>> itemInfoPanels;

    /// Marks what the attack or the skill of a unit on the field reaches.
    static void MarkRange(const GameUnit& unit, bool skill);

    /// `pos` is the top-left corner, in canvas units. With items to show, the pair is centred instead.
    void Show(GameUnit& target, Vec2 pos);
    /// Also closes the item and skill tooltips.
    void Hide();
    void Reload();
    /// Marks the unit's attack or skill range on the field, between battles only.
    void ShowRange(bool show, bool skill);
    void OnClickSkillArea() { ShowRange(true, true); }

    void Bind(Binder& bind) override;

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    void ShowIdentity();
    void ShowStats();
    void ShowSkill();
    void ShowItems();

    Ref<GameUnit> _target;
    /// Seconds to the next refresh.
    float _timeLimit = 0;
};

} // namespace ox
