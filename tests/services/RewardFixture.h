#pragma once

#include "engine/core/Format.h"
#include "foundations/data/ResourceUnit.h"
#include "support/game/ShopFixture.h"

namespace ox
{

/// Follows the rewards of missions and posts into the shop's windows.
class RewardFixture : public ShopFixture
{
protected:
    /// The window that shows a hero's gain lies over whatever granted it.
    void CloseExperienceResult(int unitId, std::string_view shot)
    {
        RunFor(1);
        EXPECT_TRUE(player.FindText(ResourceUnit::Get(unitId)->name()));
        CheckScreen(shot);
        player.Tap("BuyWindow/CloseArea");
        EXPECT_FALSE(player.IsVisible("BuyWindow"));
    }

    /// Opens that box until it has taken a key, since a free opening goes first.
    void OpenBoxWithKey(int box)
    {
        const int keys = ServerAccount().boxes.at(box).keys;
        const int cash = ServerAccount().cash;
        OpenShop();
        for (int opened = 0; opened < 2 && ServerAccount().boxes[box].keys == keys; ++opened)
        {
            Buy(Format("Box{0}", box));
            TapToResult();
            player.Tap("BoxWindow/Done");
            if (!Message().empty())
                player.Tap("Popup/No");
        }
        EXPECT_EQ(ServerAccount().boxes[box].keys, keys - 1);
        EXPECT_EQ(ServerAccount().cash, cash);
        ExpectInStepWithServer();
    }
};

} // namespace ox
