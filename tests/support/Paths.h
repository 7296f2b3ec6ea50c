#pragma once

#include <string>
#include <string_view>

namespace ox
{
/// The absolute path of a file or folder of the checkout, such as "content" or "tests/engine/content".
std::string SourcePath(std::string_view relative);

/// A fresh, empty folder that is removed with this object.
class TempDir
{
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return _path; }
    /// Writes a file below the folder, making the folders on the way, and returns its path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

private:
    std::string _path;
};
} // namespace ox
