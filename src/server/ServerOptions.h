#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ox::server
{

struct ServerOptions
{
    /// The folder of the database; it is made when missing.
    std::string dataDir;
    /// 0 picks a free one.
    int port = 0;
    /// Sets a damaged database aside and begins an empty one, where there is no operator to restore it.
    bool replacesDamagedDatabase = false;
    /// Makes offers, boxes and missions repeat. Tokens and codes never do.
    std::optional<std::uint64_t> seed;
};

} // namespace ox::server
