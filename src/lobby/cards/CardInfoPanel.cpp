/*
 * Fills the card window from one card and its hero, and guards it during an upgrade. Show and
 * OnDevClick go through Present, which stores both and draws them with Reload. A tap on the
 * upgrade button sets _loading and asks GameManager for the level; the CardLevelUp callback then
 * comes back through ReloadLevelUp, which clears _loading and hands the card to the level-up show.
 * While either stage lasts, IsUpgrading keeps the window from closing. Parts that not every panel
 * has are null there and are tested before use.
 */
#include "lobby/cards/CardInfoPanel.h"

#include "account/Price.h"
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Colors.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/cards/CardParts.h"
#include "lobby/cards/CardUpgradeEffect.h"
#include "lobby/cards/StatType.h"

namespace ox
{

namespace
{

constexpr int DevelopmentExp = 30;

} // namespace

void CardInfoPanel::Awake()
{
    FormatGauge();
    GameManager::Get().Subscribe(GameManager::CallbackType::CardLevelUp, this, [this] {
        // A closed window can ignore the change, since Present draws everything afresh when it is
        // next shown.
        if (IsActive())
            ReloadLevelUp();
    });
}

void CardInfoPanel::FormatGauge()
{
    CardParts::LabelExp(*expGauge);
}

void CardInfoPanel::Show(std::shared_ptr<const CardData> card, bool own)
{
    if (Present(std::move(card), own))
        Scene_Lobby::Instance->OpenWindow(*this);
}

bool CardInfoPanel::Present(std::shared_ptr<const CardData> card, bool own)
{
    const ResourceUnit* unit = card ? ResourceUnit::Get(card->unitId) : nullptr;
    // Checked before any field changes, so a null card or an unknown hero leaves the card drawn
    // before as it was.
    if (!unit)
        return false;

    // Reload and the methods under it read the hero and the card from these fields, so they are
    // set before it is called.
    resUnit = unit;
    cardData = std::move(card);
    _ownCard = own;
    nameText->text = resUnit->name();
    subnameText->text = resUnit->subName();
    Reload();
    return true;
}

void CardInfoPanel::Reload(bool levelUp)
{
    // Cleared before any early return: left set, it would keep the window from closing.
    _loading = false;
    if (!cardData)
        return;
    // The show may itself be the panel being redrawn. Without this comparison it would hand the
    // card to itself instead of drawing it.
    if (levelUp && cardUpgradeEffect.Get() != this)
    {
        cardUpgradeEffect->ShowUpgradeEffect(cardData);
        return;
    }

    ShowLevel();
    ShowStats();
    ShowPotentials();
    if (skillInfoPanel)
        ShowSkill();
    if (upgradeButton)
        ShowUpgradeOffer(_ownCard && CardParts::IsReady(*cardData));
}

void CardInfoPanel::ShowLevel()
{
    CardParts::ShowPortrait(*unitSprite, *resUnit, _ownCard);
    levelText->text = ToString(cardData->level);
    levelBox->SetActive(_ownCard);
    expGauge->SetActive(_ownCard);
    // At the highest level the gauge reads the level's name against nothing, and keeps its look.
    if (CardParts::IsMaxLevel(*cardData))
        expGauge->Set(cardData->exp, 0, true);
    else
        CardParts::ShowExp(*expGauge, *gauge, *cardData, true);
    if (noUnitBox)
        noUnitBox->SetActive(!_ownCard);
}

void CardInfoPanel::ShowStats()
{
    // A hero without an "AttackCount" strikes once. With 2 blows and an attack of 50 the row reads
    // "50X2".
    const int blows = resUnit->GetValueInt("AttackCount", 1);
    ShowStat(*atkBox, resUnit->atk, blows > 1 ? "{0}X" + ToString(blows) : "{0}");
    ShowStat(*matkBox, resUnit->matk, "{0}");
    ShowStat(*hpBox, resUnit->hp, "{0}");
    // The interval is turned into attacks per second: 0.8 seconds gives 1 / 0.8 * 100 = 125%. An
    // interval of 0 shows 0% and is never divided by.
    if (atkSpeedBox)
        atkSpeedBox->SetValue(resUnit->attackInterval > 0 ? RoundToInt(1 / resUnit->attackInterval * 100) : 0, "{0}%",
                              true);
}

void CardInfoPanel::ShowStat(StatType& row, int base, const std::string& format) const
{
    row.SetValue(ResourceUnit::GetCardLevelValue(base, cardData->level), format, true);
    // The next value starts from the base stat again, at one level more, and wears the same format
    // as the present one. It is offered only when the card has the experience for the level.
    row.ShowNextValue(CardParts::IsReady(*cardData),
                      Format(format, ResourceUnit::GetCardLevelValue(base, cardData->level + 1)));
}

void CardInfoPanel::ShowPotentials()
{
    // The window fixes the number of rows. A hero with 2 potentials in a window with 3 rows has
    // the third hidden whole, by way of its parent; potentials beyond the last row are not drawn.
    for (std::size_t i = 0; i < potentialLevel.size(); ++i)
    {
        const bool exists = i < resUnit->potentials.size();
        potentialLevel[i]->node().parent()->SetActive(exists);
        if (!exists)
            continue;

        const ResourceUnit::Potential& potential = resUnit->potentials[i];
        potentialLevel[i]->text = Format("Lv.{0}", potential.reqLevel);
        potentialOption[i]->text = L(potential.desc);
        // A potential that needs level 5 is grey at level 4 and white from level 5 on.
        potentialLevel[i]->color = potentialOption[i]->color =
            cardData->level < potential.reqLevel ? Colors::gray160 : Colors::white;
    }
}

void CardInfoPanel::ShowSkill()
{
    // A hero may have no skill, and then the whole panel is hidden.
    const ResourceSkill* skill = resUnit->skill();
    skillInfoPanel->SetActive(skill != nullptr);
    if (skill)
        skillInfoPanel->Set(*skill, resUnit->mana,
                            static_cast<float>(ResourceUnit::GetCardLevelValue(resUnit->matk, cardData->level)));
}

// Call it only where there is an upgrade button: Bind asks for the price and the close block only
// along with it.
void CardInfoPanel::ShowUpgradeOffer(bool shown)
{
    upgradeButton->SetActive(shown);
    closeBlock->SetActive(shown);
    if (shown)
        levelUpPrice->SetPrice(Constants::GetUnitLvUpCost(cardData->level), 0, false);
}

void CardInfoPanel::OnClickUpgrade()
{
    GameManager& game = GameManager::Get();
    if (!game.HasGold(Constants::GetUnitLvUpCost(cardData->level)))
        Scene_Lobby::Instance->ShowToast("NotEnoughMoney");
    if (!game.CanCardLevelUp(cardData->unitId))
        return;

    // Set before the request, because Reload clears it when the level-up arrives; set afterwards,
    // it could outlast an answer that came during the call.
    _loading = true;
    game.CardLevelUp(cardData->unitId);
    // Takes the button away, so that a second tap cannot buy again while the first is under way.
    ShowUpgradeOffer(false);
}

bool CardInfoPanel::IsUpgrading() const
{
    return _loading || cardUpgradeEffect->IsRunning();
}

void CardInfoPanel::Hide()
{
    if (!IsUpgrading())
        Scene_Lobby::Instance->CloseWindow(*this);
}

/// A window that refuses to close is still the one that the next back key means.
void CardInfoPanel::Close()
{
    if (IsUpgrading())
        PopupManager::Instance().Add(this);
    Hide();
}

Task<> CardInfoPanel::OnDevClick()
{
    if (!Constants::DEVELOPMENT_MODE())
        co_return;

    GameManager& game = GameManager::Get();
    // Copied before the wait, during which the window may be given another card.
    const int unitId = cardData->unitId;
    if (_ownCard)
    {
        // The amount travels in `idx`. The same amount is added on the device below, so that both
        // sides agree.
        co_await RestAPI::AddCardExp({.idx = DevelopmentExp, .unitId = unitId});
        game.AddCardExp(unitId, DevelopmentExp);
    }
    else
    {
        co_await RestAPI::AddCard({.value = unitId});
        game.AddCard({unitId, 1, 0});
    }
    // The card is fetched again, since one that was just granted is not the one shown so far. The
    // window is already open, so Present is enough.
    Present(game.GetCard(unitId), true);
}

void CardInfoPanel::Bind(Binder& bind)
{
    bind.Field("unitSprite", unitSprite);
    bind.Field("nameText", nameText);
    bind.Field("subnameText", subnameText);
    bind.Field("levelText", levelText);
    bind.Field("levelBox", levelBox);
    bind.Field("expGauge", expGauge);
    bind.Field("gauge", gauge);
    bind.Field("atkBox", atkBox);
    bind.Field("matkBox", matkBox);
    bind.Field("hpBox", hpBox);
    bind.Field("potentialLevel", potentialLevel);
    bind.Field("potentialOption", potentialOption);
    // ShowPotentials walks both lists with one index, so they must be equally long.
    if (potentialOption.size() != potentialLevel.size())
        bind.Fail("must name as many texts as potentialLevel");
    bind.Field("main", main);
    bind.Field("cardUpgradeEffect", cardUpgradeEffect);

    bind.Optional("atkSpeedBox", atkSpeedBox);
    bind.Optional("skillInfoPanel", skillInfoPanel);
    bind.Optional("noUnitBox", noUnitBox);
    if (bind.Optional("upgradeButton", upgradeButton))
    {
        bind.Field("levelUpPrice", levelUpPrice);
        bind.Field("closeBlock", closeBlock);
    }

    bind.Handler("Hide", &CardInfoPanel::Hide);
    bind.Handler("OnClickUpgrade", &CardInfoPanel::OnClickUpgrade);
    bind.Handler("OnDevClick", &CardInfoPanel::OnDevClick);
}

} // namespace ox
