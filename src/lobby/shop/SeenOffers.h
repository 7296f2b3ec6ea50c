#pragma once

/// The shop as the player last saw it, which is kept on the device.
namespace ox::SeenOffers
{

/// Takes the present shop as seen.
void Remember();
/// Whether a daily offer differs from all that were seen. False before the first visit.
bool AreOutdated();

} // namespace ox::SeenOffers
