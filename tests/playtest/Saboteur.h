#pragma once

#include "engine/core/Random.h"
#include "engine/platform/Http.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ox::playtest
{

/// Spoils exchanges and stored files.
class Saboteur
{
public:
    explicit Saboteur(RandomStream& random) : _random(random) {}

    /// Both halves of an interceptor. Calls that it has spoilt least are the likeliest to be hit.
    void BeforeSend(HttpExchange& exchange);
    void AfterAnswer(HttpExchange& exchange);
    /// Either the file as a whole, or one of the values in it.
    void DamagePreferences(const std::string& folder);
    void DamageDatabase(const std::string& folder);

    /// It leaves exchanges alone when this is 0.
    int faultsLeft = 0;
    /// Since this was last cleared, the game may have read figures that the server never sent.
    bool hasLied = false;
    /// By kind.
    const std::map<std::string, int>& faults() const { return _faults; }
    /// By path.
    const std::map<std::string, int>& spoiltCalls() const { return _spoiltCalls; }

private:
    enum class Fault
    {
        // The request never arrives.
        Unsent,
        FailureCode,
        // The server acts on it.
        Delayed,
        Dropped,
        Cut,
        Garbled,
        WrongType,
        /// A value inside an array or an object of the answer, such as a count of draws or a card's level.
        Nested,
    };

    HttpResponse AnyRefusal();
    std::string OfWrongType(const std::string& answer);
    std::string WithOddNestedValue(const std::string& answer);
    std::string Cut(std::string bytes);
    /// Changes a few characters for others that JSON is made of.
    std::string Garbled(std::string text);
    /// Overwrites a stretch with noise.
    std::string Smudged(std::string bytes);
    void Count(const std::string& fault);

    RandomStream& _random;
    /// For the exchange that is under way.
    std::optional<Fault> _fault;
    std::vector<std::string> _answersHeard;
    std::map<std::string, int> _faults;
    std::map<std::string, int> _spoiltCalls;
    std::map<std::string, int> _callsHeard;
};

} // namespace ox::playtest
