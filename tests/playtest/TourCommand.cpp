/*
 * Plays twelve legs in a fixed order, each as a trial of its own, so one that throws is counted
 * and the next still runs. All share one album, whose lines are saved last.
 */
#include "playtest/Commands.h"
#include "playtest/tour/Tourist.h"

#include <fmt/format.h>

namespace ox::playtest
{

std::string PlayTour(Trials& trials, const TourOptions& options)
{
    Album album{options, trials};
    for (const auto leg : {TourLogin, TourFirstTutorials, TourEliteTutorial, TourOpening, TourHome, TourDeck, TourShop,
                           TourServices, TourRun, TourOffers, TourDefeat, TourVictory})
    {
        trials.Run([&](std::uint64_t seed) {
            Tourist tourist(album, seed);
            leg(tourist);
        });
    }
    album.SaveLines();
    return fmt::format("{} pictures in {}, in {}", album.pictures, options.locale, options.folder);
}

} // namespace ox::playtest
