/*
 * Locates files of the checkout and keeps a scratch folder on disk for as long as its TempDir
 * object lives.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ox
{
namespace fs = std::filesystem;

std::string SourcePath(std::string_view relative)
{
    return fs::path(OX_SOURCE_DIR) / relative;
}

TempDir::TempDir() : _path(fs::temp_directory_path() / "oxbrell-test-XXXXXX")
{
    // mkdtemp replaces the X's inside `_path` itself, so the member holds the real name from here
    // on.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot create " + _path);
}

TempDir::~TempDir()
{
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempDir::Write(std::string_view relative, std::string_view bytes) const
{
    const fs::path file = fs::path(_path) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
} // namespace ox
