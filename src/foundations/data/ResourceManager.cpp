/*
 * Loads and empties all the data tables together under one lock. Each table is a static object of
 * its record type, and Tables lists them for both operations. Load leaves either every table read
 * or, after an error, every table empty.
 */
#include "foundations/data/ResourceManager.h"

#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceShopItem.h"
#include "foundations/data/ResourceSkill.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/data/ResourceUnit.h"

#include <array>
#include <mutex>

namespace ox::ResourceManager
{
namespace
{

/// The game and its local server may both ask for the tables at once.
std::mutex loading;

/// In the order of loading.
auto Tables()
{
    // A record type that is not listed here is neither loaded nor emptied with the rest.
    return std::array{&ResourceSkill::table(), &ResourceUnit::table(),     &ResourceStage::table(),
                      &ResourceItem::table(),  &ResourceShopItem::table(), &ResourceBuilding::table(),
                      &ResourceTheme::table(), &ResourceSynergy::table(),  &ResourceMission::table()};
}

} // namespace

void Load(const std::function<void()>& callback)
{
    try
    {
        // The lock ends with the try block. Unload takes the same mutex, which is not recursive,
        // so holding it into the handler would deadlock.
        const std::scoped_lock lock(loading);
        for (RecordTable* table : Tables())
            table->Load();
    }
    catch (...)
    {
        Unload();
        throw;
    }
    // Runs without the lock, so it may call Load or Unload itself. It also runs when no table had
    // to be read.
    if (callback)
        callback();
}

void Unload()
{
    const std::scoped_lock lock(loading);
    for (RecordTable* table : Tables())
        table->Unload();
}

} // namespace ox::ResourceManager
