#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/view/SayBalloon.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffPanel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "foundations/common/Colors.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/sprites/Outlines.h"
#include "foundations/ui/sprites/SpriteFlash.h"

#include <algorithm>

namespace ox
{

namespace
{

// Heights above the head, in world units. Bar, badge and strip hang from theirs; the stars stand on theirs.
constexpr float BarHeight = 19;
constexpr float WideBreakHeight = BarHeight - 5.5f;
constexpr float SmallBreakHeight = BarHeight - 3.5f;
constexpr float BadgeHeight = BarHeight - 1;
constexpr float StripHeight = 8;
constexpr float StripHeightWithoutMana = 12;
/// While there is no bar, the stars rise this much over the icons of a unit's items.
constexpr float StarsOverItemsHeight = 10;
constexpr float StunMarkerHeight = 20;
/// The feet stand this far below the middle of the cell.
constexpr float FeetDrop = 15;

constexpr int GrandestLevelUp = 4;
constexpr float LevelUpFlashDelay = 0.25f;
constexpr float StarFlashSeconds = 1;
constexpr float BodyFlashSeconds = 0.75f;
constexpr float BossFlashDelay = 0.3f;
constexpr float EliteOutlineAlpha = 0.5f;

void ShowPicture(Image& image, const std::string& name)
{
    image.sprite = SimpleAssetDB::GetSprite(name);
    image.SetNativeSize();
}

// Both stop a fade that is running, and take 0 seconds to mean at once.
void FadeTo(Image& image, float alpha, float seconds = 0)
{
    Tween::KillAll(image);
    if (seconds > 0)
        Tweens::Fade(image, alpha, seconds);
    else
        image.color.a = alpha;
}

void FadeTo(CanvasGroup& group, float alpha, float seconds = 0)
{
    Tween::KillAll(group);
    if (seconds > 0)
        Tweens::Fade(group, alpha, seconds);
    else
        group.alpha = alpha;
}

} // namespace

/// Its former life may have ended in the middle of its arrival, or under the field view.
void GameUnit::ResetOverhead()
{
    SetItemCount(0);
    ShowPlacementLook();
    hpGauge->SetActive(true);
    FadeTo(*hpGauge->canvasGroup, 1);
    levelIcon->SetActive(true);
    buffPanel->SetViewMode(false);
    hpDestroyAnim1->SetActive(false);
    hpDestroyAnim2->SetActive(false);
    levelIconEffect->SetActive(false);
}

void GameUnit::SetTeam(Team team)
{
    _team = team;
    gridObj->offset = {0, 0, team == Team::Player ? HeroDepthOffset : 0};
    if (team == Team::None)
    {
        hpGauge->SetActive(false);
        return;
    }
    const std::string bar = team == Team::Player ? "Unit_Bar" : "Enemy_Bar";
    hpGauge->directGauge->sprite = SimpleAssetDB::GetSprite(bar);
    hpGauge->gauge->sprite = SimpleAssetDB::GetSprite(bar + "_Trail");
}

/// A unit without a skill has a lower bar, without mana.
void GameUnit::DressGauges()
{
    const bool hasSkill = resUnit->skill() != nullptr;
    hpGauge->Set(hp, maxHp);
    ShowPicture(*hpGauge->node().Get<Image>(), hasSkill ? "HPBar_Back" : "HPBar_Back_Small");
    manaGauge->SetActive(hasSkill);
    hpDestroyAnim = hasSkill ? hpDestroyAnim1 : hpDestroyAnim2;
}

void GameUnit::InitLevelIcon()
{
    ShowLevelIcons(_level);
}

void GameUnit::ShowLevelIcons(int level)
{
    ShowPicture(*levelIcon, Format("Level_Star_{0}", std::min(level, MAX_LEVEL)));
    ShowPicture(*levelIconBattle, Format("Level_Bar_{0}", std::min(level, MAX_LEVEL)));
}

void GameUnit::ShowLevelUp()
{
    if (_level > 1 && _team == Team::Player)
    {
        const int grade = std::min((_level - 1) / 2 + 1, GrandestLevelUp);
        ShowEffect(Format("Levelup_{0:00}", grade), ChestOffset(), Vec2(sizeRatio()));
        Audio::Play(Format("se_unit_level_up_{0}", grade));
        WorkTimer::Do(this, LevelUpFlashDelay, [this] { ShowLevelEffect(_level); });
        return;
    }
    ShowLevelEffect(_level);
    if (_team == Team::Player)
        Audio::Play("se_unit_gen");
}

void GameUnit::ShowLevelEffect(int level)
{
    ShowLevelIcons(level);
    // In battle the stars are faded out, and so there is nothing to flash over.
    if (level > 1 && levelIcon->color.a > 0)
    {
        const bool isTop = level >= MAX_LEVEL;
        ShowPicture(*levelIconEffect, Format("Level_Star_Effect_{0}", isTop || level % 2 == 1 ? 1 : 2));
        levelIconEffect->node().anchoredPosition = {0, isTop ? -3 : 0};
        levelIconEffect->color.a = 1;
        levelIconEffect->SetActive(true);
        _levelEffect.Kill();
        _levelEffect = Tweens::Fade(*levelIconEffect, 0, StarFlashSeconds);
        _levelEffect.OnComplete(this, [this] { levelIconEffect->SetActive(false); });
    }

    if (_boss == NoBoss)
        spriteFlash->FlashTween(Colors::white, BodyFlashSeconds);
    else
        spriteFlash->FlashTween(Colors::black, BodyFlashSeconds, BossFlashDelay);
}

void GameUnit::ShowBossLook(int boss)
{
    if (controller)
        controller->SetColor(_boss == FinalBoss ? Colors::black : Colors::white);
    hpGauge->SetActive(_boss < FinalBoss);
    if (boss == FinalBoss)
    {
        Board::Instance->hud().GetBossHpBar().Set(hp, maxHp, true);
        Board::Instance->hud().GetBossManaBar().Set(mana, maxMana, true);
    }
    ShowBossOutline(true);
}

/// Any other unit has none.
void GameUnit::ShowBossOutline(bool show)
{
    if (!controller)
        return;
    auto& outline = unitPrefab->GetOrAdd<SpriteOutline>();
    outline.parts = controller->sprites;
    outline.Set(show && _boss != NoBoss, Colors::red.WithAlpha(_boss == EliteBoss ? EliteOutlineAlpha : 1));
}

void GameUnit::SetItemCount(int count)
{
    if (count < 0 || count > std::ssize(itemCountObj))
        return;
    for (int index = 0; index < std::ssize(itemCountObj); ++index)
        itemCountObj[index]->SetActive(index < count);
    // Mends stars left low over the items of a hero without a bar: nothing else lays it out when its items change.
    UpdateHeight();
}

/// Stars and item icons give way to the smaller badge and pips.
void GameUnit::ShowBattleLook(float seconds)
{
    FadeTo(*levelIcon, 0, seconds);
    if (!finalBoss())
        FadeTo(*levelIconBattle, 1, seconds);
    FadeTo(*buffPanel->canvasGroup, 0, seconds);
    if (!items.empty())
        FadeTo(*itemCountGroup, 1, seconds);
    _levelEffect.Kill();
    levelIconEffect->SetActive(false);
}

void GameUnit::ShowPlacementLook()
{
    FadeTo(*levelIcon, 1);
    FadeTo(*levelIconBattle, 0);
    FadeTo(*buffPanel->canvasGroup, 1);
    FadeTo(*itemCountGroup, 0);
}

/// The bar of a unit that dies breaks.
void GameUnit::ShowOverhead(bool alive)
{
    ShowHpGauge(alive);
    levelIcon->SetActive(alive);
    levelIconBattle->SetActive(alive);
    hpDestroyAnim1->SetActive(false);
    hpDestroyAnim2->SetActive(false);
    if (!alive && !finalBoss())
        hpDestroyAnim->SetActive(true);
}

void GameUnit::ShowHpGauge(bool show)
{
    hpGauge->SetActive(show && _boss < FinalBoss);
    UpdateHeight();
}

void GameUnit::UpdateHeight(float headHeight, float offset)
{
    if (!resUnit)
        return;
    if (headHeight < 0)
    {
        headHeight = height();
        offset = heightOffset();
    }
    _basePos = GridMap::TileSize * Vec2(resUnit->tileWidth - 1, resUnit->tileHeight - 1) * 0.5f;

    const auto place = [&](Node& part, float above) { part.anchoredPosition = _basePos + Vec2(0, headHeight + above); };
    const bool showsItems = !items.empty() && buffPanel->IsActive();
    place(levelIcon->node(), hpGauge->IsActive() ? BarHeight : showsItems ? StarsOverItemsHeight : 0);
    place(hpGauge->node(), BarHeight);
    place(hpDestroyAnim1->node(), WideBreakHeight);
    place(hpDestroyAnim2->node(), SmallBreakHeight);
    place(levelIconBattle->node(), BadgeHeight);
    place(buffPanel->node(), resSkill ? StripHeight : StripHeightWithoutMana);
    if (stunObject)
        place(*stunObject, StunMarkerHeight);
    if (unitPrefab)
        unitPrefab->SetLocalPosition(_basePos + Vec2(0, offset - FeetDrop));
}

void GameUnit::UpdateSize()
{
    _originScale = Vec2(sizeRatio());
    if (unitPrefab)
        unitPrefab->localScale = _originScale;
    UpdateHeight();
}

void GameUnit::Say(const std::string& text)
{
    if (sayBalloon)
        sayBalloon->Show(text);
}

} // namespace ox
