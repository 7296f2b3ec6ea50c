/*
 * Plays the opening of a box as a chain of steps that taps and animation callbacks push forward.
 * Show stores the draws in showing order and sets up the closed box; OnClick then picks the next
 * step from the two box flags and the running effects. Each step takes one draw off _remains, a
 * view into _datas, so _datas must not change while an opening runs. When nothing remains, the
 * grid of results appears and the copy held in the preferences is dropped.
 */
#include "lobby/shop/GachaPanel.h"

#include "account/player/ZorvPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Binder.h"
#include "foundations/common/SerializedList.h"
#include "foundations/ui/AnimationCallback.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/shop/GachaCard.h"
#include "lobby/shop/GachaResultItem.h"
#include "lobby/shop/NewHeroMission.h"
#include "lobby/shop/ShopItem.h"

#include <algorithm>
#include <array>

namespace ox
{
namespace
{

using Type = ResourceShopItem::Type;

constexpr const char* HeldIdKey = "HoldedGachaID";
constexpr const char* HeldUpgradeKey = "HoldedGachaUpgrade";
constexpr const char* HeldListKey = "HoldedGachaList";

/// Four draws make a square in the grid of three columns.
constexpr std::array CellsOfFour{0, 1, 3, 4};
constexpr float SecondsBetweenCells = 0.1f;

void Hold(int itemId, const GachaResultCollection& box)
{
    ZorvPrefs::SetInt(HeldIdKey, itemId);
    ZorvPrefs::SetInt(HeldUpgradeKey, box.upgrade);
    ZorvPrefs::SetString(HeldListKey, ToJson(SerializedList<GachaResult>{box.gacha}));
}

// The upgrade flag may stay behind: ReplayHeld reads it only beside a usable item and list, and
// the next Hold overwrites it.
void ReleaseHeld()
{
    ZorvPrefs::DeleteKey(HeldIdKey);
    ZorvPrefs::DeleteKey(HeldListKey);
}

bool IsNewHero(const GachaResult& draw)
{
    return draw.type_() == Type::Unit;
}

// Hero and experience draws need a hero found in the tables, and kinds other than these four have
// no card. A draw that fails here is left out of both the cards and the final grid.
bool HasCard(const GachaResult& draw)
{
    const ShopItemData data = ShopItem::DataOf(draw);
    if (data.type == Type::Unit || data.type == Type::UnitExp)
        return data.resUnit != nullptr;
    return data.type == Type::Gold || data.type == Type::Cash;
}

/// Gold comes first and a new hero last.
std::vector<GachaResult> InOrderOfShowing(std::vector<GachaResult> draws)
{
    // A box of hero, cash, gold, experience gets the ranks 2, 1, 0, 1 and is shown as gold, cash,
    // experience, hero. The stable sort keeps cash before experience, as they came.
    std::erase_if(draws, std::not_fn(HasCard));
    const auto rank = [](const GachaResult& draw) { return draw.type_() == Type::Gold ? 0 : IsNewHero(draw) ? 2 : 1; };
    std::ranges::stable_sort(draws, {}, rank);
    return draws;
}

AnimationCallback& CallbackOf(const Animator& animator)
{
    return animator.node().GetOrAdd<AnimationCallback>();
}

} // namespace

void GachaPanel::Show(const ResourceShopItem& gacha, GachaResultCollection datas, Callback<> onComplete)
{
    // Must come before the draws are moved out of datas below. The list is held as it came and is
    // filtered and sorted again on a replay.
    Hold(gacha.id, datas);
    Audio::Play("se_gacha_01");
    // Item 203 gives 3; with three boxes that is cut to 2, the last one. gachaBoxes must not be
    // empty, since the upper bound may not fall below 0.
    _boxIndex = std::clamp(gacha.id % 100, 0, static_cast<int>(gachaBoxes.size()) - 1);
    _datas = InOrderOfShowing(std::move(datas.gacha));
    // Taken after _datas has its final content, because the span points into that vector.
    _remains = _datas;
    _onComplete = std::move(onComplete);
    _boxOpening = _boxOpened = false;
    // Added to the flag and not assigned, so that a hero from an earlier box in the row still
    // counts when the last one is closed.
    _hasNewHero |= std::ranges::any_of(_datas, IsNewHero);

    ClearStage();
    SetActive(true);
    Scene_Lobby::Instance->popupDisplayed = true;
    curBox().SetActive(true);
    // Only the gacha list was moved out of datas, so the upgrade flag can still be read here.
    curBox().node().Find("Scroll")->Get<Image>()->sprite = datas.upgrade ? gacha.upIconSprite() : gacha.iconSprite();
}

void GachaPanel::ReplayHeld()
{
    const ResourceShopItem* item = ResourceShopItem::Get(ZorvPrefs::GetInt(HeldIdKey));
    const auto draws = FromJson<SerializedList<GachaResult>>(ZorvPrefs::GetString(HeldListKey));
    // A missing item, another type, an unreadable list or an empty one drops the record, so that
    // it is not tried again at the next call.
    if (item && item->type == Type::Gacha && draws && !draws->list.empty())
        Show(*item, {draws->list, ZorvPrefs::GetInt(HeldUpgradeKey) == 1});
    else
        ReleaseHeld();
}

// Serves both the start of an opening and the move to the results. The draws and the box flags
// stay as they are.
void GachaPanel::ClearStage()
{
    for (const auto& box : gachaBoxes)
        box->SetActive(false);
    for (const auto& effect : {cardEffect, newCardEffect})
        effect->SetActive(false);
    if (const auto card = std::exchange(_openedCard, nullptr))
        card->SetActive(false);
    openedBox->SetActive(false);
    remainCountBox->SetActive(false);
    resultPanel->SetActive(false);
}

void GachaPanel::OnClick()
{
    // Nothing remains by now, so a further tap would reach ShowNextItem and build the results
    // again.
    if (resultPanel->IsActive())
        return;

    if (!_boxOpening)
        OpenBox();
    else if (!_boxOpened)
        EndBoxOpen();
    else if (SkipCardOpen())
        _openedCard->Skip();
    else
        ShowNextItem();
}

void GachaPanel::OpenBox()
{
    // Set before the animation starts, so that a second tap cuts the opening short through
    // EndBoxOpen.
    _boxOpening = true;
    CallbackOf(curBox()).SetCallback({this, [this] { EndBoxOpen(); }});
    curBox().SetTrigger("TAP");
    Audio::Play("se_gacha_02");
}

// Reached from the end of the animation or from a tap. It is meant to run once for each box, as
// each call takes a draw.
void GachaPanel::EndBoxOpen()
{
    _boxOpened = true;
    curBox().SetActive(false);
    openedBox->SetActive(true);
    openedBox->SetValue(_boxIndex);
    ShowNextItem();
}

/// True while a card is being turned over. An ordinary one is hurried along; a new hero takes its time.
bool GachaPanel::SkipCardOpen()
{
    if (!cardEffect->IsRunning())
        return newCardEffect->IsRunning();

    // Runs turnOver from Reveal at once: the card appears and the effect is switched off, so the
    // next tap moves on to the next draw.
    CallbackOf(*cardEffect).InvokeCallback();
    return true;
}

void GachaPanel::ShowNextItem()
{
    // Two draws may share a card, such as two of cash. Left visible, it would show the second
    // amount before its effect has played.
    if (_openedCard)
        _openedCard->SetActive(false);
    if (_remains.empty())
    {
        ShowResult();
        return;
    }

    Reveal(_remains.front());
    _remains = _remains.subspan(1);
    remainCountBox->SetActive(!_remains.empty());
    remainCountText->text = ToString(std::ssize(_remains));
    // New heroes are sorted to the end. With two of them left this is still 0, and it turns 1 when
    // one is left.
    newCondGroup->SetValue(_remains.size() == 1 && IsNewHero(_remains.front()));
}

void GachaPanel::Reveal(const GachaResult& draw)
{
    const ShopItemData data = ShopItem::DataOf(draw);
    const bool isNewHero = IsNewHero(draw);
    // Experience is the last case left, since HasCard has already removed the draws of other
    // kinds.
    _openedCard = isNewHero                 ? newUnitCard
                  : data.type == Type::Gold ? goldCard
                  : data.type == Type::Cash ? cashCard
                                            : unitExpCard;
    _openedCard->Set(data);

    const auto turnOver = [this] {
        _openedCard->SetActive(true);
        cardEffect->SetActive(false);
    };
    Animator& effect = isNewHero ? *newCardEffect : *cardEffect;
    effect.SetActive(true);
    CallbackOf(effect).SetCallback({this, turnOver});
    Audio::Play(isNewHero ? "se_gacha_04" : "se_gacha_03");
}

void GachaPanel::ShowResult()
{
    ClearStage();
    resultPanel->SetActive(true);
    for (const auto& cell : resultItems)
        cell->SetActive(false);

    // Four draws go to cells 0, 1, 3 and 4, so resultItems needs at least five cells; five draws
    // simply fill 0 to 4. The fourth draw waits 0.3 seconds. Draws beyond the number of cells are
    // not shown.
    for (std::size_t i = 0; i < std::min(_datas.size(), resultItems.size()); ++i)
    {
        GachaResultItem& cell = *resultItems.at(_datas.size() == CellsOfFour.size() ? CellsOfFour[i] : i);
        cell.Set(_datas[i]);
        cell.PopIn(SecondsBetweenCells * static_cast<float>(i));
    }
    // Released only here, so a restart while the cards are being turned still finds the box to
    // replay.
    ReleaseHeld();
}

void GachaPanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
    // Emptied before the call, because the callback may call Show again and store a new callback,
    // which must not be cleared afterwards.
    std::exchange(_onComplete, nullptr)();
    // That may have opened the next box, and the question waits for the last.
    if (!IsActive() && std::exchange(_hasNewHero, false))
        AskAboutNewHeroMission();
}

void GachaPanel::Bind(Binder& bind)
{
    bind.Field("gachaBoxes", gachaBoxes);
    bind.Field("openedBox", openedBox);
    bind.Field("newUnitCard", newUnitCard);
    bind.Field("unitExpCard", unitExpCard);
    bind.Field("goldCard", goldCard);
    bind.Field("cashCard", cashCard);
    bind.Field("cardEffect", cardEffect);
    bind.Field("newCardEffect", newCardEffect);
    bind.Field("remainCountBox", remainCountBox);
    bind.Field("remainCountText", remainCountText);
    bind.Field("newCondGroup", newCondGroup);
    bind.Field("resultPanel", resultPanel);
    bind.Field("resultItems", resultItems);
    bind.Handler("OnClick", &GachaPanel::OnClick);
    bind.Handler("Hide", &GachaPanel::Hide);
}

} // namespace ox
