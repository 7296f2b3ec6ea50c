/*
 * Finds and reads files below one root folder. Every lookup goes through FullPath, which gives an
 * empty string for a path that would climb out, so such a path ends like a missing file: Exists is
 * false, TryRead gives nothing and Read throws.
 */
#include "engine/platform/Content.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <filesystem>

namespace ox::Content
{
namespace
{
namespace fs = std::filesystem;

std::string& Root()
{
    static std::string folder = OX_CONTENT_DIR;
    return folder;
}

/// Some paths are made from ids that the server sent.
bool StaysInside(std::string_view path)
{
    // The added slashes let one search find ".." at the start, middle or end, while a name like
    // "a..b" passes. System calls would end the path at a zero byte.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos && path.find('\0') == path.npos;
}
} // namespace

void SetRoot(std::string folder)
{
    // Made absolute, so a later change of the working directory does not move it.
    Root() = folder.empty() ? OX_CONTENT_DIR : fs::absolute(folder).string();
}

const std::string& root()
{
    return Root();
}

std::string FullPath(std::string_view path)
{
    return StaysInside(path) ? root() + "/" + std::string(path) : "";
}

bool Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_regular_file(FullPath(path), ignored);
}

std::optional<std::string> TryRead(std::string_view path)
{
    return Files::Read(FullPath(path));
}

std::string Read(std::string_view path)
{
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes)
        throw ContentError(std::string(path), 0, "the file is missing from " + root() + " or cannot be read");
    return std::move(*bytes);
}

XmlDocument ReadXml(std::string_view path)
{
    return XmlDocument::Parse(Read(path), std::string(path));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> paths;
    std::error_code noSuchFolder;
    // With an error code, a missing folder gives an empty list and no exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FullPath(folder), noSuchFolder))
        if (entry.path().native().ends_with(extension) && entry.is_regular_file())
            paths.push_back(entry.path().native().substr(root().size() + 1));
    // Directories are walked in no fixed order.
    std::ranges::sort(paths);
    return paths;
}
} // namespace ox::Content
