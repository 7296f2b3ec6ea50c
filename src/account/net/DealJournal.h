#pragma once

#include "engine/core/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The deals of each account whose outcome the game does not know yet, kept on the device with the account.
///
/// A deal is written down, with its key and its exact request, before it is first sent, and struck off once its answer
/// tells what became of it. One that is still written down when the game is killed, or when its player signs out while
/// it is being sent again, goes out again under its key at the account's next sign-in, and its outcome is applied then.
/// Until its outcome is known, the same request made again by the player is the same deal, and goes under its key.
namespace ox::DealJournal
{

struct OpenDeal
{
    std::string key;
    /// As the transport sends it: "Post", "Put" or "Delete".
    std::string verb;
    /// The path with its query.
    std::string uri;
    std::string json;
    /// Wall time in milliseconds of the first sending.
    std::int64_t madeAt = 0;
    /// What the caller needs to apply the outcome later, as it chooses to write it.
    std::string context;
    OX_JSON_FIELDS(key, verb, uri, json, madeAt, context)

    /// The same act: the same request, made for the same thing (a revive for the same run).
    bool IsFor(std::string_view otherVerb, std::string_view otherUri, std::string_view otherJson,
               std::string_view otherContext) const
    {
        return verb == otherVerb && uri == otherUri && json == otherJson && context == otherContext;
    }
};

/// How long the server keeps a deal's key, and so how long an open deal can still be sent again safely.
std::int64_t KeyLifeMilliseconds();

/// The open deals of the account whose prefix is given, oldest first.
std::vector<OpenDeal> Read(const std::string& account);
/// The key of an open deal with this very request and context, if there is one.
std::optional<std::string> KeyOf(const std::string& account, std::string_view verb, std::string_view uri,
                                 std::string_view json, std::string_view context);
/// Writes the deal down and puts it on disk at once, so that it is there before the request leaves. A deal already
/// written down keeps its first time and context.
void Open(const std::string& account, OpenDeal deal);
/// Strikes the deal off. It reaches the disk with the frame's write, together with what the deal's outcome changed
/// meanwhile: a kill before it leaves the deal open, to be sent again under its key.
void Close(const std::string& account, const std::string& key);

} // namespace ox::DealJournal
