#pragma once

#include "foundations/ui/layout/RectWidget.h"

namespace ox
{

class GameUnit;
class Image;
class ResourceSkill;
class Text;

/// The skill tooltip, on the template "Battle/SkillInfo". `Set` alone needs no battle.
class SkillInfoPanel : public RectWidget
{
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Text> descText;
    /// Optional.
    Ref<Text> manaText;

    /// Describes the skill for a caster who needs that mana and has that magic attack.
    void Set(const ResourceSkill& resSkill, int mana, float matk);
    /// `pos` is the top-left corner, in canvas units.
    void Show(const ResourceSkill& resSkill, Vec2 pos, GameUnit& from);
    void Hide();
    /// Marks the skill's range on the field, or gives the marks back to the unit panel.
    void ShowRange(bool show);

    void Bind(Binder& bind) override;

private:
    Ref<GameUnit> _from;
};

} // namespace ox
