/*
 * Shows how a run ended and counts its rewards up step by step. Show fills in the result, sets the
 * counters to their state before the reward and starts Represent, which runs through experience,
 * level-ups and gold before it brings in the confirm button. An advert can repeat the reward: its
 * state moves from Offered to Reporting, and then to Granted or, when the report fails, to
 * Unreported, from where only the report is sent again. The repeated count waits for the first, as
 * both work on the same counters.
 */
#include "battle/flow/windows/GameOverPanel.h"

#include "account/adverts/AdManager.h"
#include "account/wire/Rules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "foundations/common/Colors.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/displays/LerpText.h"
#include "foundations/ui/windows/Popup.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{
namespace
{

constexpr const char* AdBonusType = "GameOverAdBonus";
constexpr float StepSeconds = 0.5f;
constexpr Vec2 ConfirmPosition{0, -390};
constexpr float ConfirmFadeSeconds = 1;

constexpr Vec2 FlashStart{-108, 25};
constexpr float FlashEndHeight = 40;
constexpr float FlashFadeSeconds = 0.2f;
constexpr float FlashHoldSeconds = 1;

std::string ExpLabel(int exp, int needExp)
{
    // The need at the highest level is a marker and not a real goal, so a label takes its place.
    return needExp == Constants::UnreachableExp ? L("TopLevel") : Format("{0} / {1}", exp, needExp);
}

} // namespace

void GameOverPanel::Show(bool win, bool newRecord, bool /*newThemeClear*/, int beforeLevel, int beforeExp, int addGold,
                         int addExp, int eliteLevel)
{
    // Kept for the bonus, which counts the same amounts up a second time.
    _addGold = addGold;
    _addExp = addExp;
    Open();
    Audio::StopMusic();

    ShowVerdict(win, newRecord);
    ShowPlace(eliteLevel);
    // Only a win at the highest elite level has a score to show; the 0 passed otherwise hides the
    // box.
    ShowRankingScore(win && eliteLevel == Rules::HighestEliteTotal ? run().GetRankingScore() : 0);
    // This sets the level's need and the current experience, from which the count-up works, so it
    // has to come before Represent.
    PrepareCounters(beforeLevel, beforeExp);
    adsBonusButton->SetActive((addGold > 0 || addExp > 0) && AdManager::Instance().IsReady());
    // Until the count-up is over the button is invisible and takes no clicks.
    confirmButton->alpha = 0;
    confirmButton->blocksRaycasts = false;
    // The task is kept so that a bonus granted in the meantime can wait for its end.
    _countUp = Represent(addGold, addExp);
}

void GameOverPanel::ShowVerdict(bool win, bool newRecord)
{
    condGroup->SetValue(win);
    // A record is named only for a win; a lost run reads as lost either way.
    resultText->text = !win ? L("Lose") + "!" : newRecord ? L("NewRecord") : L("Win") + "!";
    Audio::Play(win ? "se_final_victory" : "se_final_lose");
}

void GameOverPanel::ShowPlace(int eliteLevel)
{
    const int theme = run().curStage().theme;
    stageText->text = ToString(run().stage());
    themeText->text = theme < 0 ? L("Tutorial") : Format("{0} {1}", L("Chapter"), theme);
    eliteText->text = Format("{0} {1}", L("Elite"), eliteLevel);
    eliteText->SetActive(eliteLevel > 0);
}

void GameOverPanel::ShowRankingScore(int score)
{
    rankingScoreBox->SetActive(score > 0);
    rankingScoreText->text = Utility::ToMoneyNum(score);
}

void GameOverPanel::PrepareCounters(int level, int exp)
{
    _gold = 0;
    goldText->Set(0, "{0}", true);
    expText->Set(0, "{0}", true);
    lvUpEffect->SetActive(false);
    expGauge->SetTextFormatFunc(ExpLabel);
    // The gauge reports the value it is showing, which trails the one it was given. FillExpGauge
    // waits on it.
    expGauge->SetValueCallback({this, [this](int shown) { _displayExp = shown; }});
    SetLevel(level, exp);
}

void GameOverPanel::SetLevel(int level, int exp)
{
    _level = level;
    _needExp = Constants::GetNextPlayerExp(level);
    // The shown value is reset along with the real one: left at the old level's full amount, it
    // could end the next wait before the bar has moved.
    _exp = _displayExp = std::min(exp, _needExp);
    levelText->text = ToString(level);
    expGauge->Set(_exp, _needExp, true);
}

Task<> GameOverPanel::Represent(int addGold, int addExp)
{
    expText->Set(addExp);
    co_await Wait::Seconds(StepSeconds);

    co_await FillExpGauge(addExp);
    co_await Wait::Seconds(StepSeconds);

    // Gold adds to a running total, so a reward of 100 reads 200 after the bonus.
    _gold += addGold;
    goldText->Set(_gold);
    co_await Wait::Seconds(StepSeconds);

    confirmButton->node().SetLocalPosition(ConfirmPosition);
    // The button takes clicks from the start of its fade, not from the end.
    confirmButton->blocksRaycasts = true;
    Tweens::Fade(*confirmButton, 1, ConfirmFadeSeconds);
}

Task<> GameOverPanel::FillExpGauge(int addExp)
{
    // With 80 of 100 and 150 to add, the first pass takes 20 and raises the level; the remaining
    // 130 go into the next level, and if that needs 200 the loop ends there. An amount that fills
    // the bar exactly still raises the level and leaves the new bar at 0.
    for (int left = addExp; left > 0;)
    {
        const int portion = std::min(_needExp - _exp, left);
        left -= portion;
        _exp += portion;
        expGauge->SetValue(_exp);
        if (_exp < _needExp)
            break;

        // The level changes only when the bar on the screen is full, not as soon as the sum is.
        co_await Wait::Until([this] { return _displayExp >= _needExp; });
        SetLevel(_level + 1, 0);
        ShowLevelUp();
        co_await Wait::Seconds(StepSeconds);
    }
}

void GameOverPanel::ShowLevelUp()
{
    // A flash lasts 0.2 + 1 + 0.2 = 1.4 seconds, so a quick second level-up can begin during it.
    // Left running, the old sequence would hide the new flash at its end.
    _lvUpEffectSeq.Kill();
    lvUpEffect->SetActive(true);
    lvUpEffect->node().anchoredPosition = FlashStart;
    lvUpEffect->color = Colors::halfTransparent;
    _lvUpEffectSeq = Sequence(this)
                         .Append(Tweens::MoveAnchoredY(lvUpEffect->node(), FlashEndHeight, FlashFadeSeconds))
                         .Join(Tweens::Fade(*lvUpEffect, 1, FlashFadeSeconds))
                         .AppendInterval(FlashHoldSeconds)
                         .Append(Tweens::Fade(*lvUpEffect, 0, FlashFadeSeconds))
                         .AppendCallback([this] { lvUpEffect->SetActive(false); });
}

void GameOverPanel::OnClickAdBonus()
{
    const Callback<ResponseModel> granted{this, [this](const ResponseModel& answer) { TakeBonusAnswer(answer); }};
    // The advert has been watched already, so only its report goes out again.
    if (_adBonus == AdBonus::Unreported)
    {
        AwaitBonus();
        AdManager::Instance().ReportAgain(AdBonusType, granted);
    }
    else if (_adBonus == AdBonus::Offered)
    {
        // An advert that was not watched leaves the offer open, and the button can be pressed
        // again.
        const auto watched = [this](bool yes) {
            if (yes && _adBonus == AdBonus::Offered)
                AwaitBonus();
        };
        AdManager::Instance().ShowAd({this, watched}, AdBonusType, granted);
    }
}

void GameOverPanel::AwaitBonus()
{
    // The state is set first, because the overlay's condition reads it.
    _adBonus = AdBonus::Reporting;
    adsBonusButton->interactable = false;
    ShowOverlayWhenLate([this] { return _adBonus == AdBonus::Reporting; },
                        {this, [](bool shown) { hud().ShowLoadingPopup(shown); }});
}

// Mends a bonus that was counted up whether or not the server paid it: it is shown once the server has taken the
// advert's report, and when the report fails the player is told and can send it again.
void GameOverPanel::TakeBonusAnswer(const ResponseModel& answer)
{
    // Only the answer to a pending report counts, so a repeated one cannot count the reward up
    // twice.
    if (_adBonus != AdBonus::Reporting)
        return;
    if (!answer.isSuccess())
    {
        _adBonus = AdBonus::Unreported;
        adsBonusButton->interactable = true;
        hud().popup->Show(answer.failureText(L("ResultDoubleFailed")));
        return;
    }
    _adBonus = AdBonus::Granted;
    RepresentBonus();
}

Task<> GameOverPanel::RepresentBonus()
{
    // An answer can come while the first count is still running, and two at once would both change
    // the level, the experience and the gold.
    co_await _countUp;
    Represent(_addGold, _addExp);
}

void GameOverPanel::OnClickClose()
{
    Dismiss();
    hud().ShowLoading(true);
    Scene::Load(SceneName::Lobby);
}

void GameOverPanel::Bind(Binder& bind)
{
    bind.Field("resultText", resultText);
    bind.Field("stageText", stageText);
    bind.Field("themeText", themeText);
    bind.Field("adsBonusButton", adsBonusButton);
    bind.Field("expGauge", expGauge);
    bind.Field("levelText", levelText);
    bind.Field("goldText", goldText);
    bind.Field("expText", expText);
    bind.Field("lvUpEffect", lvUpEffect);
    bind.Field("condGroup", condGroup);
    bind.Field("eliteText", eliteText);
    bind.Field("confirmButton", confirmButton);
    bind.Field("rankingScoreBox", rankingScoreBox);
    bind.Field("rankingScoreText", rankingScoreText);
    bind.Handler("OnClickAdBonus", &GameOverPanel::OnClickAdBonus);
    bind.Handler("OnClickClose", &GameOverPanel::OnClickClose);
}

} // namespace ox
