#pragma once

#include <stdexcept>
#include <string>

namespace ox
{
/// A content file is broken or missing. The message reads "file:line: cause".
class ContentError : public std::runtime_error
{
public:
    /// Lines count from 1; 0 means the file as a whole.
    ContentError(const std::string& file, int line, const std::string& cause)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + cause), file(file),
          line(line), cause(cause)
    {
    }

    std::string file;
    int line;
    std::string cause;
};
} // namespace ox
