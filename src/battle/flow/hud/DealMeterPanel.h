#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Prefab.h"
#include "foundations/ui/layout/RectWidget.h"

#include <vector>

namespace ox
{

class Button;
class DealMeterItem;
class GameUnit;
class Image;

/// The damage meter: ranks the player's units by the damage they have dealt, or taken, in this stage.
class DealMeterPanel : public RectWidget
{
public:
    /// The rows' parent.
    Ref<Node> layout;
    Prefab itemPrefab;
    Ref<Button> damagingButton;
    Ref<Button> damagedButton;
    /// Its node has a canvas group.
    Ref<Button> toggleButton;
    Ref<Image> toggleArrow;

    /// Gives every unit on the field a row, and refreshes each frame until `Stop`.
    void Run();
    void Stop();
    DealMeterItem& AddItem(GameUnit& target);
    void Refresh();
    void ToDamaging() { SetMode(true); }
    void ToDamaged() { SetMode(false); }

    /// These slide it in and out.
    void Show() { Slide(true); }
    void Hide() { Slide(false); }
    void Toggle() { Slide(!_opened); }
    void SetToggleButtonPos(bool bottom);

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetMode(bool isDamage);
    void Slide(bool open);

    std::vector<Ref<DealMeterItem>> _items;
    bool _run = false;
    bool _opened = false;
    /// It shows the damage dealt, not that taken.
    bool _isDamage = true;
    Tween _openTweener;
    Tween _toggleBtnTweener;
};

} // namespace ox
