#pragma once

#include "foundations/ui/displays/Conditional.h"
#include "lobby/bars/GetMoneyEffect.h"

#include <vector>

namespace ox
{

/// The badges on the tab bar, which tell where something waits for the player.
class BottomPanel : public Component
{
public:
    static inline Ref<BottomPanel> Instance;

    /// 1 for a free box, 0 for keys.
    std::vector<Ref<ConditionalImage>> shopFreeBadge;
    std::vector<Ref<Image>> shopFreeBadgeCount;
    /// Daily offers that the player has not seen.
    std::vector<Ref<Image>> shopNewBadge;
    Ref<GetMoneyEffect> shopBoxKeyEffect;
    std::vector<Ref<Image>> heroUpgradableBadge;
    std::vector<Ref<Image>> heroUpgradableCount;
    /// A building point can be bought.
    std::vector<Ref<Image>> altarUpgradableBadge;

    void Reload();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    void ReloadBoxBadge();
    void ReloadHeroBadge();
};

} // namespace ox
