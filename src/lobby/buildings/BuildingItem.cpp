/*
 * Draws one building's card and moves it from the level shown to the level in the player's data.
 * `Init` replaces the altar and flame with copies made for the id and marks the level as not
 * drawn. `Reload` compares the level kept in `condRoot` with the player's and passes both to the
 * steps that redraw altar, flame, level and effects. Running animations are kept in members so
 * that a newer change can end them first. The level buttons go through `BuildingPanel`, which is
 * then told to reload.
 */
#include "lobby/buildings/BuildingItem.h"

#include "account/player/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Colors.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/ui/displays/Conditional.h"
#include "lobby/Flash.h"
#include "lobby/buildings/BuildingPanel.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

/// The level from which each effect holds.
constexpr std::array UnlockLevels{1, 5, 10};
// Below every real level, so the first `Reload` after `Init` counts as a change even for a
// building at level 0.
constexpr int NotDrawn = -1;
constexpr Vec2 FlamePosition{0, 50};

// Seconds.
constexpr float AltarStep = 0.05f;
constexpr float LevelBlink = 0.1f;
constexpr float LockFade = 0.4f;
constexpr float FlashStagger = 0.15f;

// Level 7 unlocks effects 0 and 1 but not 2, which needs 10. An effect beyond the table stays
// locked at any level.
bool IsUnlocked(int effect, int level)
{
    return effect < std::ssize(UnlockLevels) && level >= UnlockLevels[effect];
}

/// The first level and every fifth sound grander.
const char* LevelSound(int level)
{
    return level == 1 || level % 5 == 0 ? "se_sanctuary_up_5" : "se_sanctuary_up";
}

} // namespace

Color BuildingItem::EffectColor(int effect, int level)
{
    return IsUnlocked(effect, level) ? Colors::white : Colors::gray128;
}

int BuildingItem::level() const
{
    return condRoot->value();
}

const BuildingData* BuildingItem::buildingData() const
{
    return GameManager::Get().GetBuilding(_id);
}

void BuildingItem::Awake()
{
    GameManager::Get().Subscribe(GameManager::CallbackType::BuildingLevelUp, this, [this] { Reload(); });
}

// Gives the animators the shown level again each time the card is enabled. Either may be null,
// before `Init` or for lack of a template.
void BuildingItem::OnEnable()
{
    for (const auto& animator : {altar, flame})
        if (animator)
            BuildingPanel::ShowLevel(*animator, level());
}

void BuildingItem::Init(int id)
{
    _id = id;
    // Both animations must stop before the parts are destroyed: the climb calls into `altar`, and
    // the blink writes to `levelText`, which is found inside it.
    _altarTween.Kill();
    _levelTween.Kill();
    // `ShowEffectState` indexes this by effect text, so it needs one entry for each.
    _effectTweens.resize(descText.size());
    for (const auto& part : {altar, flame})
    {
        if (!part)
            continue;
        part->SetActive(false);
        part->node().Destroy();
    }

    altar = MakePart("Altar_Card_0{0}", "Altar", 0);
    levelText = altar ? Utility::Get<Text>(altar->node(), "LevelText") : nullptr;
    // `ShowAltar` reads this parameter back to learn where a climb starts.
    if (altar)
        altar->SetFloat("Level_Int", NotDrawn);
    flame = MakePart("Flame_0{0}", "Flame", 1);
    if (flame)
        flame->node().SetLocalPosition(FlamePosition);
    condRoot->SetValue(NotDrawn);
}

Animator* BuildingItem::MakePart(std::string_view templateFormat, std::string_view kind, int siblingIndex)
{
    // Template numbers run one ahead of the ids: id 2 loads "Altar_Card_03" and "Flame_03".
    const Prefab prefab = SimpleAssetDB::GetPrefab(Format(templateFormat, _id + 1));
    if (!prefab)
    {
        Log::Error("Can't find prefab: {} {}", kind, _id + 1);
        return nullptr;
    }

    Node& part = prefab.InstantiateActive(&node());
    part.SetSiblingIndex(siblingIndex);
    return part.Get<Animator>();
}

void BuildingItem::Set(const BuildingData& data, bool effect)
{
    // The same building keeps its parts and its shown level, so a change can animate from there;
    // another one starts afresh.
    if (data.buildingId != _id)
        Init(data.buildingId);
    Reload(effect);
}

void BuildingItem::Reload(bool effect)
{
    const ResourceBuilding* record = ResourceBuilding::Get(_id);
    if (!buildingData() || !record)
        return;

    // Must be read before `SetValue` below, which overwrites the level that was shown.
    const int oldLevel = level();
    const int newLevel = buildingData()->level;
    condRoot->SetValue(newLevel);
    // Done even when the level is unchanged. Texts beyond the building's effects are blanked.
    for (std::size_t i = 0; i < descText.size(); ++i)
        descText[i]->text = i < record->effects.size() ? record->effects[i].GetDesc(newLevel) : "";
    if (newLevel == oldLevel)
        return;

    if (altar)
        ShowAltar(newLevel, effect);
    // The flame is left alone while both levels fall in the same phase.
    if (flame && BuildingPanel::FlamePhase(oldLevel) != BuildingPanel::FlamePhase(newLevel))
        BuildingPanel::ShowLevel(*flame, newLevel);
    if (levelText)
        ShowLevelText(newLevel, effect);
    for (int i = 0; i < std::ssize(descText); ++i)
        ShowEffectState(i, oldLevel, newLevel, effect);
}

/// With `effect` the altar climbs through every level on the way.
void BuildingItem::ShowAltar(int newLevel, bool effect)
{
    _altarTween.Kill();
    // The altar is asked where it stands, because a climb that was just stopped may not have
    // reached the old level. If it reads 4 and the target is 8, steps 5 to 8 are played.
    const int altarLevel = RoundToInt(altar->GetFloat("Level_Int"));
    // A drop or an unchanged level jumps without sound. The floor of 0 makes an undrawn altar jump
    // to level 0 as well.
    if (!effect || newLevel <= std::max(altarLevel, 0))
    {
        BuildingPanel::ShowLevel(*altar, newLevel);
        return;
    }

    const Sequence climb(this);
    for (int step = altarLevel + 1; step <= newLevel; ++step)
    {
        climb.AppendCallback([this, step] {
            Audio::Play(LevelSound(step));
            BuildingPanel::ShowLevel(*altar, step);
        });
        climb.AppendInterval(AltarStep);
    }
    _altarTween = climb;
}

void BuildingItem::ShowLevelText(int newLevel, bool effect)
{
    // A blink still running would otherwise write its older level over the new one.
    _levelTween.Kill();
    if (!effect)
    {
        levelText->text = ToString(newLevel);
        // A blink that was stopped may have left the text partly faded.
        levelText->color.a = 1;
        return;
    }

    // The number changes while the text is fully faded out, so the swap itself is not seen.
    _levelTween = Sequence(this)
                      .Append(Tweens::Fade(*levelText, 0, LevelBlink))
                      .AppendCallback([this, newLevel] { levelText->text = ToString(newLevel); })
                      .Append(Tweens::Fade(*levelText, 1, LevelBlink));
}

void BuildingItem::ShowEffectState(int index, int oldLevel, int newLevel, bool effect)
{
    const bool unlocked = IsUnlocked(index, newLevel);
    // Only an effect unlocked both before and after is skipped. One that stays locked goes on, so
    // that the first draw turns it grey.
    if (unlocked && IsUnlocked(index, oldLevel))
        return;

    Tween& tween = _effectTweens[index];
    // Brought to its end rather than stopped midway, since the next animation works on the same
    // text and flash.
    tween.Complete();
    if (!effect)
        descText[index]->color = EffectColor(index, newLevel);
    else if (!unlocked)
        tween = Tweens::Tint(*descText[index], EffectColor(index, newLevel), LockFade);
    else
        tween = FlashEffect(index, (index == 1 && oldLevel == 0) || (index == 2 && oldLevel == 5) ? FlashStagger : 0);
}

Tween BuildingItem::FlashEffect(int index, float delay)
{
    // There must be a flash for each text that can unlock; `at` throws if the list is too short.
    const Ref<Image> flash = descEffect.at(index);
    flash->SetActive(true);
    // The flash image is used again for later unlocks, so its scale and opacity are reset before
    // each run.
    flash->node().localScale = Vec2(1);
    flash->color.a = 1;
    return Sequence(this)
        .AppendInterval(delay)
        .AppendCallback([this, index] { descText[index]->color = Colors::white; })
        .Append(StreakAway(*flash))
        .AppendCallback([flash] { flash->SetActive(false); });
}

void BuildingItem::SetUpgradable(bool upgradable)
{
    // Judged by the player's level, not the shown one. The buttons are also disabled at the cap
    // and when the player lacks the building.
    for (const auto& button : upgradeButtons)
        button->interactable = upgradable && buildingData() && buildingData()->level < ResourceBuilding::MaxLevel;
}

void BuildingItem::OnClickLevelUp(int levels)
{
    if (!buildingData())
        return;

    // Asked for 5 levels with 3 points left and one level below the cap, this gives 1. Without
    // points or at the cap it gives zero, and nothing is changed.
    levels = std::min(
        {levels, GameManager::Get().data.remainBuildingPoint, ResourceBuilding::MaxLevel - buildingData()->level});
    if (levels <= 0)
        return;

    BuildingPanel::Instance->AddBuildingLevel(_id, levels);
    // Animated, so the gained levels are played rather than jumped to.
    BuildingPanel::Instance->Reload(true);
}

// The altar, flame and level text are not bound, because `Init` makes or finds them anew for each
// building.
void BuildingItem::Bind(Binder& bind)
{
    bind.Field("descText", descText);
    bind.Field("descEffect", descEffect);
    bind.Field("upgradeButtons", upgradeButtons);
    bind.Field("condRoot", condRoot);
    bind.Handler("OnClick", &BuildingItem::OnClick);
    bind.Handler("OnClickLevelUp", &BuildingItem::OnClickLevelUp);
}

} // namespace ox
