/*
 * Plays a card's level-up over the card window as a chain of timed steps. ShowUpgradeEffect first
 * rewinds the display to the level before, then joins the pieces from LevelSequence,
 * PotentialSequence and ConfirmSequence into _sequence, whose callbacks write the new values as
 * their moment comes. The card already holds its new level, so the old numbers are worked out from
 * it. OnClickConfirm runs the way back and gives the window its input again.
 */
#include "lobby/cards/CardUpgradeEffect.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Constants.h"
#include "foundations/common/Nodes.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/Flash.h"
#include "lobby/cards/CardParts.h"
#include "lobby/cards/StatType.h"
#include "lobby/deck/DeckPanel.h"

namespace ox
{

namespace
{

constexpr float StageScale = 1.1f;
/// A stat falls into place from the first scale to the second.
constexpr float StatStartScale = 2;
constexpr float StatEndScale = 1.2f;

// Seconds.
constexpr float WindowFade = 0.4f;
constexpr float StageShrink = 0.2f;
constexpr float GlareIn = 0.2f;
constexpr float GlareOut = 1;
constexpr float FlashIn = 0.1f;
constexpr float Beat = 0.3f;
constexpr float StatPause = 0.2f;

void ResetFlash(Image& image)
{
    image.SetActive(true);
    image.node().localScale = Vec2(1);
    image.color.a = 0;
}

Sequence Flash(Image& image)
{
    return Sequence(image).Append(Tweens::Fade(image, 1, FlashIn)).Append(StreakAway(image));
}

// The layout needs no CanvasGroup of its own: the first call adds one, and later calls find the
// same.
CanvasGroup& GroupOf(const Component& component)
{
    return component.node().GetOrAdd<CanvasGroup>();
}

} // namespace

void CardUpgradeEffect::ShowUpgradeEffect(std::shared_ptr<const CardData> card)
{
    // Rewind and the sequences read cardData and resUnit, so nothing may start before Present has
    // accepted the card.
    if (!Present(std::move(card), true))
        return;

    _sequence.Kill();
    SetActive(true);
    main->interactable = false;
    node().SetAsLastSibling();
    Rewind();

    const Sequence show = LevelSequence();
    if (Node* potential = UnlockedPotential())
        show.Append(PotentialSequence(*potential));
    _sequence = show.Append(ConfirmSequence()).OnComplete(this, [this] {
        // Taps count from here on, not while the button fades in, so closing can't cut into the
        // show.
        GroupOf(*confirmButton).interactable = true;
        // The window behind is still at alpha 0, and is redrawn before OnClickConfirm fades it in.
        DeckPanel::Instance->ReloadCardInfo();
    });
}

std::vector<CardUpgradeEffect::Stat> CardUpgradeEffect::Stats() const
{
    // Rows and flashes are paired by position; at() throws when fewer than three flashes are
    // bound.
    return {{hpBox, statEffects.at(0), resUnit->hp},
            {atkBox, statEffects.at(1), resUnit->atk},
            {matkBox, statEffects.at(2), resUnit->matk}};
}

Node* CardUpgradeEffect::UnlockedPotential() const
{
    Node* row = nullptr;
    // Stops at the shorter list. If several potentials ask for this level, the row of the last one
    // is returned.
    for (std::size_t i = 0; i < std::min(potentialLevel.size(), resUnit->potentials.size()); ++i)
        if (resUnit->potentials[i].reqLevel == cardData->level)
            row = potentialLevel[i]->node().parent();
    return row;
}

/// Back to the level before, with everything that is still to come hidden.
void CardUpgradeEffect::Rewind()
{
    const int oldLevel = cardData->level - 1;
    const int need = Constants::GetUnitNeedExp(oldLevel);
    levelText->text = ToString(oldLevel);
    // The card's experience has the cost of the level-up taken off already, so the cost is added
    // back: with 3 left after a cost of 10, the gauge is set to 13 of 10.
    expGauge->Set(cardData->exp + need, need, true);
    gauge->SetValue(CardParts::Ready);

    for (const Stat& stat : Stats())
    {
        GroupOf(*stat.row).alpha = 0;
        stat.row->node().localScale = Vec2(StatStartScale);
        stat.row->SetValue(ResourceUnit::GetCardLevelValue(stat.base, oldLevel), "{0}", true);
        ResetFlash(*stat.flash);
    }
    for (const auto& text : potentialLevel)
        text->node().parent()->SetActive(false);

    confirmButton->SetActive(false);
    GroupOf(*confirmButton).alpha = 0;
    GroupOf(*confirmButton).interactable = false;
}

void CardUpgradeEffect::ShowNewLevel()
{
    levelText->text = ToString(cardData->level);
    // ShowExp leaves the look alone at the highest level, and Rewind has set it to Ready, so it
    // must be changed here.
    if (CardParts::IsMaxLevel(*cardData))
    {
        // The highest level reads its name on an empty gauge in its plain look.
        expGauge->Set(-1, 0, true);
        gauge->SetValue(CardParts::Collecting);
        return;
    }
    // Emptied at once, so that the unforced ShowExp fills it from 0 and not from the old level's
    // amount.
    expGauge->SetValue(0, true);
    CardParts::ShowExp(*expGauge, *gauge, *cardData, false);
}

// Join runs a step beside the one before it, Append after everything so far. The window is gone at
// 0.4 s and the glare is full at 0.6 s; the level changes there, and the first stat starts a Beat
// later, at 0.9 s, while the glare still fades.
Sequence CardUpgradeEffect::LevelSequence()
{
    return Sequence(this)
        .Append(Tweens::Fade(*main, 0, WindowFade))
        .Join(Tweens::Scale(node(), StageScale, WindowFade))
        .AppendCallback([] { Audio::Play("se_card_levelup_01"); })
        .Append(Tweens::Fade(*levelUpEffect, 1, GlareIn))
        .Join(Tweens::Fade(*unitEffect, 1, GlareIn))
        .AppendCallback([this] { ShowNewLevel(); })
        .Append(Tweens::Fade(*levelUpEffect, 0, GlareOut))
        .Join(Tweens::Fade(*unitEffect, 0, GlareOut))
        .Join(StatSequence());
}

Sequence CardUpgradeEffect::StatSequence()
{
    const Sequence sequence = Sequence(this).AppendInterval(Beat);
    for (const Stat& stat : Stats())
    {
        // Captured by value, as the list from Stats() is gone by the time this runs. Unforced, the
        // label counts up from the old value that Rewind put there.
        const auto countUp = [this, stat] {
            stat.row->SetValue(ResourceUnit::GetCardLevelValue(stat.base, cardData->level), "{0}", false);
            Audio::Play("se_card_levelup_02");
        };
        // OutBack overshoots: the scale dips a little under 1.2 before it settles.
        sequence.AppendCallback(countUp)
            .Append(Tweens::Fade(GroupOf(*stat.row), 1, Beat))
            .Join(Tweens::Scale(stat.row->node(), StatEndScale, Beat).SetEase(Ease::OutBack))
            .Join(Flash(*stat.flash))
            .AppendInterval(StatPause);
    }
    return sequence;
}

Sequence CardUpgradeEffect::PotentialSequence(Node& row)
{
    const Sequence sequence = Sequence(this).AppendCallback([row = Ref(&row)] {
        row->SetActive(true);
        Audio::Play("se_card_levelup_03");
    });
    if (Image* flash = Utility::Get<Image>(row, "Effect"))
    {
        ResetFlash(*flash);
        sequence.Append(Flash(*flash));
    }
    return sequence;
}

Sequence CardUpgradeEffect::ConfirmSequence()
{
    return Sequence(this)
        .AppendInterval(Beat)
        .AppendCallback([this] { confirmButton->SetActive(true); })
        .Append(Tweens::Fade(GroupOf(*confirmButton), 1, Beat));
}

void CardUpgradeEffect::OnClickConfirm()
{
    confirmButton->SetActive(false);
    // Moves behind its siblings, so that the window fades in over it.
    node().SetSiblingIndex(0);
    _sequence = Sequence(this)
                    .Append(Tweens::Fade(*main, 1, WindowFade))
                    .Join(Tweens::Scale(node(), 1, StageShrink))
                    .OnComplete(this, [this] {
                        SetActive(false);
                        main->interactable = true;
                    });
}

void CardUpgradeEffect::Bind(Binder& bind)
{
    CardInfoPanel::Bind(bind);
    bind.Field("levelUpEffect", levelUpEffect);
    bind.Field("unitEffect", unitEffect);
    bind.Field("statEffects", statEffects);
    bind.Field("confirmButton", confirmButton);
    bind.Handler("OnClickSkip", &CardUpgradeEffect::OnClickSkip);
    bind.Handler("OnClickConfirm", &CardUpgradeEffect::OnClickConfirm);
}

} // namespace ox
