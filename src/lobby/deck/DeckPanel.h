#pragma once

#include "lobby/BaseLobbyPanel.h"

namespace ox
{

/// The deck editor.
class DeckPanel : public BaseLobbyPanel
{
public:
    static inline Ref<DeckPanel> Instance;

    /// Redraws the card window.
    void ReloadCardInfo() {}

protected:
    void Awake() override { Instance = this; }
};

} // namespace ox
