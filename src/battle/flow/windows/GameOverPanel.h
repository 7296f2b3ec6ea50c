#pragma once

#include "account/wire/ResponseModel.h"
#include "battle/flow/windows/BattleWindow.h"
#include "engine/animation/Tween.h"
#include "engine/core/Task.h"

namespace ox
{

class Button;
class CanvasGroup;
class ConditionalRootGroup;
class Gauge;
class LerpText;
class Text;

/// The result of a finished run. It only shows what the server has granted, and leads back to the lobby.
class GameOverPanel : public BattleWindow
{
public:
    Ref<Text> resultText;
    Ref<Text> stageText;
    Ref<Text> themeText;
    Ref<Button> adsBonusButton;
    Ref<Gauge> expGauge;
    Ref<Text> levelText;
    Ref<LerpText> goldText;
    Ref<LerpText> expText;
    Ref<Text> lvUpEffect;
    /// 1 for a win, 0 for a loss.
    Ref<ConditionalRootGroup> condGroup;
    Ref<Text> eliteText;
    Ref<CanvasGroup> confirmButton;
    Ref<Node> rankingScoreBox;
    Ref<Text> rankingScoreText;

    void Show(bool win, bool newRecord, bool newThemeClear, int beforeLevel, int beforeExp, int addGold, int addExp,
              int eliteLevel);
    /// Counts experience and gold up, and then offers the way back.
    Task<> Represent(int addGold, int addExp);
    void ShowLevelUp();

    void OnClickAdBonus();
    void OnClickClose();

    void Bind(Binder& bind) override;

private:
    void ShowVerdict(bool win, bool newRecord);
    void ShowPlace(int eliteLevel);
    void ShowRankingScore(int score);
    void PrepareCounters(int level, int exp);
    void SetLevel(int level, int exp);
    Task<> FillExpGauge(int addExp);
    /// The server pays the bonus when the advert's report reaches it.
    void AwaitBonus();
    void TakeBonusAnswer(const ResponseModel& answer);
    Task<> RepresentBonus();

    /// What the gauge shows at this moment, on its way to `_exp`.
    int _displayExp = 0;
    int _level = 1;
    int _exp = 0;
    int _needExp = 1;
    int _gold = 0;
    int _addExp = 0;
    int _addGold = 0;
    enum class AdBonus
    {
        Offered,
        /// The advert was watched, and its report is on its way.
        Reporting,
        /// The report did not reach the server; it can be sent again without another advert.
        Unreported,
        Granted,
    };
    AdBonus _adBonus = AdBonus::Offered;
    Task<> _countUp;
    Tween _lvUpEffectSeq;
};

} // namespace ox
