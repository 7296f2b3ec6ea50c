#pragma once

#include "foundations/ui/windows/PopupManager.h"
#include "services/tutorials/TutorialPanel.h"

namespace ox
{

/// The two tours of the lobby: deck, buildings and home for a newcomer, and elite play after the first cleared theme.
class OutgameTutorialPanel : public TutorialPanel, public IClosable
{
public:
    /// Asks whether to skip.
    Ref<Node> skipPanel;
    Pages steps1;
    Pages steps2;

    /// `steps` is the tour, 1 or 2. The first replaces the current deck and resets the buildings. A `manual` one was
    /// asked for in the settings, and need not wait for the lobby to fade in.
    void StartTutorial(int steps, bool manual);
    /// Ends the tour, wherever it is.
    void Hide();

    void OnClickSkip() { Hide(); }
    void ShowSkipPanel();
    void HideSkipPanel() { skipPanel->SetActive(false); }
    /// The back key declines the question.
    void Close() override { HideSkipPanel(); }

    void Bind(Binder& bind) override;

private:
    void TourCastle();
    void TourElitePlay();
};

} // namespace ox
