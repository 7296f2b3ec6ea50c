#pragma once

#include "battle/flow/windows/BattleWindow.h"

namespace ox
{

class Text;

/// Asks whether to go on or give the run up. The battle goes on behind it.
class PausePanel : public BattleWindow
{
public:
    Ref<Text> commentText;
    /// Giving up skips the battle tutorial.
    bool isTutorial = false;

    /// Without the comment, the window keeps the text of its file.
    void Show(bool withComment);
    void OnClickClose() { Dismiss(); }
    void OnClickGiveUp();
    /// Reports the tutorial as played. The request outlives the battle, and nobody waits for its answer.
    static void SendTutorialSkip();

    void Bind(Binder& bind) override;

protected:
    void Update() override;
};

} // namespace ox
