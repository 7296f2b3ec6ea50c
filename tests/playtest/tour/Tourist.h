#pragma once

#include "engine/core/Json.h"
#include "playtest/Commands.h"
#include "support/game/GameSimulation.h"

#include <string_view>

namespace ox::playtest
{

/// The pictures of one tour, numbered in the order in which they are taken.
struct Album
{
    const TourOptions& options;
    Trials& trials;
    int pictures = 0;
    /// For each visible text of each picture, the lines as drawn.
    Json::Array lines;

    /// Writes lines.json beside the pictures.
    void SaveLines() const;
};

/// A game of its own for one leg of the tour, with a player who photographs what there is to see.
class Tourist : public GameSimulation
{
public:
    /// Long enough for a window to open, in seconds.
    static constexpr float SettleSeconds = 0.8f;

    Tourist(Album& album, std::uint64_t seed);

    Localizer::Locale locale() const { return _locale; }

    /// Logs in, in the tour's language.
    void Arrive(NewPlayer newPlayer = {});
    /// Takes a picture after that time, and counts each fault of the screen as a failure.
    void Look(std::string_view name, float afterSeconds = SettleSeconds);
    /// Taps a button and looks at what it opens.
    void Open(const Driver::Target& button, std::string_view name);
    /// The same, and leaves by the back key.
    void Visit(const Driver::Target& button, std::string_view name);

private:
    std::vector<std::string> Faults() const;
    /// Records the lines of each visible text, and returns the faults of their breaks.
    std::vector<std::string> NoteLines(std::string_view picture);

    Album& _album;
    Localizer::Locale _locale;
};

/// Makes the account one that has won the theme at that elite level, and has claimed none of the rewards for it.
void WinTheme(server::Account& account, int theme, int elite);

// The legs of the tour.

void TourLogin(Tourist& tourist);
void TourFirstTutorials(Tourist& tourist);
void TourEliteTutorial(Tourist& tourist);
void TourOpening(Tourist& tourist);

void TourHome(Tourist& tourist);
void TourDeck(Tourist& tourist);
void TourShop(Tourist& tourist);
void TourServices(Tourist& tourist);

void TourRun(Tourist& tourist);
void TourOffers(Tourist& tourist);
void TourDefeat(Tourist& tourist);
void TourVictory(Tourist& tourist);

} // namespace ox::playtest
