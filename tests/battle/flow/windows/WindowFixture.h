/*
 * Gives the window tests a started run and the helpers they share: a reduced item table,
 * ready-made items, timing, toasts and adverts. The helpers work through the scripted player,
 * which runs the game on while it waits, so a test reads state only after the game has had time to
 * react.
 */
#pragma once

#include "battle/flow/RunFixture.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "foundations/data/ResourceItem.h"
#include "support/TableFixture.h"

namespace ox
{

/// A fresh run in its first preparation, over which a test opens windows.
class WindowFixture : private TableFixture, public RunFixture
{
protected:
    // A fixture that has to set the screen or log in first overrides this and calls BeginRun
    // itself.
    void SetUp() override { BeginRun(); }

    /// Leaves the item table only these pieces of equipment, each of the tier that its last digit tells.
    void KeepOnlyItems(std::initializer_list<int> ids)
    {
        std::string records;
        for (const int id : ids)
            records += Format(R"(<Item ID="{0}"> <Tier>{1}</Tier> <Sprite>Sword_1</Sprite> <Atk>1</Atk>
                                   <RandomOptionCount>4</RandomOptionCount>
                                   <RandomOptions> <AddAtk>1</AddAtk> <Drain>1</Drain> <Hp>1</Hp> </RandomOptions>
                                 </Item>)",
                              id, id % 10 + 1);
        // Replaces the whole table, so looking up an id that was not listed no longer finds a
        // record. Id 111 gets tier 2, from 111 % 10 + 1.
        Replace<ResourceItem>(records);
    }

    // Keeps the order of the ids, so a test can name an item by its place in the list.
    static std::vector<ItemPtr> MakeItems(std::initializer_list<int> ids)
    {
        std::vector<ItemPtr> items;
        for (const int id : ids)
            items.push_back(std::make_shared<Item>(id, true));
        return items;
    }

    // Counts from the call, not from the window's opening, so calls in a row measure the gaps
    // between events.
    double SecondsUntil(const std::function<bool()>& condition)
    {
        const double start = Time::time();
        player.WaitUntil(condition);
        return Time::time() - start;
    }

    // Takes the key of the text, not the text, and so holds in any language. The key also names
    // the wait if it fails.
    void ExpectToast(const char* key)
    {
        player.WaitUntil([&] { return player.FindText(L(key)); }, 1, key);
    }

    // The done button appears only after the advert has played, hence the wait. The steps
    // afterwards let the game act on the outcome.
    void WatchAdvert()
    {
        player.WaitUntilVisible("AdvertDone");
        player.Tap("AdvertDone");
        Step(3);
    }

    // Closes the advert at once, without waiting for its end.
    void SkipAdvert()
    {
        player.Tap("AdvertClose");
        Step(3);
    }
};

} // namespace ox
