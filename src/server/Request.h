#pragma once

#include <map>
#include <string>

namespace ox::server
{

/// What the server reads of an HTTP request.
struct Request
{
    std::string method;
    std::string path;
    /// Decoded. A key may repeat.
    std::multimap<std::string, std::string> query;
    std::string accessToken;
    /// The key that the game gave a deal, the same each time it sends it; empty when it gave none.
    std::string dealKey;
    std::string body;

    /// Empty when the query lacks it.
    std::string Parameter(const std::string& key) const
    {
        const auto found = query.find(key);
        return found == query.end() ? "" : found->second;
    }
};

} // namespace ox::server
