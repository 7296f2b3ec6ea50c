#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

#include <vector>

namespace ox
{

class Animator;
class Button;
class ConditionalRoot;
struct BuildingData;

/// One building: its altar and flame, its level, its effects, and the buttons that raise it.
class BuildingItem : public Component
{
public:
    /// For each effect, its text and the flash that unlocks it.
    std::vector<Ref<Text>> descText;
    std::vector<Ref<Image>> descEffect;
    std::vector<Ref<Button>> upgradeButtons;
    /// Holds the level that is shown.
    Ref<ConditionalRoot> condRoot;
    /// For a list that wants to hear of taps. The buildings screen binds its own buttons instead.
    Callback<> onClick;

    // Made by `Init`; null when the building has no template for them.
    Ref<Animator> altar;
    Ref<Animator> flame;
    Ref<Text> levelText;

    /// White for an effect that a building of that level has, grey for one that it lacks.
    static Color EffectColor(int effect, int level);

    /// The level shown; -1 before the first redraw.
    int level() const;
    /// Null before `Init`, and for a building that the player's record lacks.
    const BuildingData* buildingData() const;

    void Init(int id);
    void Set(const BuildingData& data, bool effect);
    /// With `effect` the change is animated.
    void Reload(bool effect = false);
    void SetUpgradable(bool upgradable);
    /// Raises it by as many of these levels as the points and the cap allow.
    void OnClickLevelUp(int levels);
    void OnClick() { onClick(); }

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Null, and an error, when there is no such template.
    Animator* MakePart(std::string_view templateFormat, std::string_view kind, int siblingIndex);
    void ShowAltar(int newLevel, bool effect);
    void ShowLevelText(int newLevel, bool effect);
    void ShowEffectState(int index, int oldLevel, int newLevel, bool effect);
    Tween FlashEffect(int index, float delay);

    int _id = -1;
    /// One for each effect text.
    std::vector<Tween> _effectTweens;
    Tween _altarTween;
    Tween _levelTween;
};

} // namespace ox
