#pragma once

#include "server/Call.h"

/// What the shop leaves to chance.
namespace ox::server::Shop
{

/// Sets up a new day's offers, free boxes and advert refills.
void Restock(Call& call, Account& account);

/// Draws what a box holds and gives it to the player.
GachaResultCollection OpenBox(Call& call, Account& account, const ResourceShopItem& item);

} // namespace ox::server::Shop
