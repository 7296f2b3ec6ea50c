#pragma once

#include "foundations/ui/displays/Gauge.h"

namespace ox
{

class SelectExpPanel;

/// A hero who can be given experience.
class SelectExpItem : public Component
{
public:
    Ref<Image> unitSprite;
    Ref<Text> levelText;
    Ref<Gauge> expGauge;
    Ref<Image> selected;

    int unitID() const { return _unitID; }

    /// The player must own that hero.
    void Set(SelectExpPanel& panel, int unitID);
    void SetSelected(bool isSelected) { selected->SetActive(isSelected); }
    void OnClick();

    void Bind(Binder& bind) override;

private:
    Ref<SelectExpPanel> _panel;
    int _unitID = 0;
};

} // namespace ox
