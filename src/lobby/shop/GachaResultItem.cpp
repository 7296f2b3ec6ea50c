/*
 * Fills one cell of the result grid and plays its entrance. Set switches on the views that fit the
 * kind of draw and writes their texts and pictures, and PopIn then makes the cell visible after
 * its delay. Set comes first, so that the cell does not appear with the content of an earlier box.
 * The running tween is kept in _entrance, so that switching the cell off can stop it.
 */
#include "lobby/shop/GachaResultItem.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Colors.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/shop/ShopItem.h"

namespace ox
{
namespace
{

using enum ResourceShopItem::Type;

constexpr Color NewHeroColor{0.9725f, 0.8627f, 0.549f};
constexpr float StartScale = 0.5f;
constexpr float GrowSeconds = 0.2f;
constexpr float FadeSeconds = 0.1f;

const char* NameKeyOf(ResourceShopItem::Type type)
{
    return type == Unit ? "NewUnit" : type == Gold ? "Gold" : type == Cash ? "Cash" : "Exp";
}

} // namespace

void GachaResultItem::Set(const GachaResult& draw)
{
    const auto [type, unit, count] = ShopItem::DataOf(draw);
    const bool isNewHero = type == Unit;
    unitImage->SetActive(isNewHero || type == UnitExp);
    goldImage->SetActive(type == Gold);
    cashImage->SetActive(type == Cash);
    // A new hero has no amount to show. The text below is still written, but stays hidden with its
    // box.
    valueBox->SetActive(!isNewHero);
    newUnitImage->SetActive(isNewHero);
    newTextImage->SetActive(isNewHero);

    frameImage->sprite = SimpleAssetDB::GetSprite(isNewHero ? "Last_Board_New" : "Last_Board");
    typeText->text = L(NameKeyOf(type));
    typeText->color = isNewHero ? NewHeroColor : Colors::white;
    valueText->text = Format("+{0}", count);
    goldImageIcon->sprite = ResourceShopItem::GetGoldImage(count);
    cashImage->sprite = ResourceShopItem::GetCashImage(count);
    // A draw without a hero gets an empty picture, which clears the portrait left by an earlier
    // one.
    unitImage->sprite = unit ? unit->sprite() : Picture();
    unitImage->SetNativeSize();
}

void GachaResultItem::PopIn(float delaySeconds)
{
    SetActive(true);
    // The cell is active during its delay, so it has to start out transparent.
    bg->alpha = textBox->alpha = 0;
    bg->node().localScale = Vec2(StartScale);
    // With a delay of 0.3 seconds the card grows from 0.3 to 0.5 and fades in from 0.3 to 0.4. The
    // sound plays at 0.5, and the words fade in until 0.6.
    _entrance = Sequence(this)
                    .AppendInterval(delaySeconds)
                    .Append(Tweens::Scale(bg->node(), 1.f, GrowSeconds).SetEase(Ease::InQuart))
                    .Join(Tweens::Fade(*bg, 1, FadeSeconds).SetEase(Ease::InQuart))
                    .AppendCallback([] { Audio::Play("se_gacha_05"); })
                    .Append(Tweens::Fade(*textBox, 1, FadeSeconds));
}

void GachaResultItem::Bind(Binder& bind)
{
    bind.Field("bg", bg);
    bind.Field("textBox", textBox);
    bind.Field("frameImage", frameImage);
    bind.Field("unitImage", unitImage);
    bind.Field("newUnitImage", newUnitImage);
    bind.Field("newTextImage", newTextImage);
    bind.Field("goldImage", goldImage);
    bind.Field("goldImageIcon", goldImageIcon);
    bind.Field("cashImage", cashImage);
    bind.Field("valueBox", valueBox);
    bind.Field("valueText", valueText);
    bind.Field("typeText", typeText);
}

} // namespace ox
