/*
 * Reads and writes whole files through POSIX calls, with a small class that closes each descriptor
 * however a function ends. WriteSafely fills a temporary file, flushes it to disk and renames it
 * over the target, so a reader finds the old content or the new, never a part. Read reports
 * failure by an empty optional, the other public functions by exceptions.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace ox::Files
{
namespace
{
class Descriptor
{
public:
    explicit Descriptor(int number) : number(number) {}
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        // One call may take only part of the bytes, and the loop goes on with the rest. A call
        // interrupted by a signal removes nothing and is repeated.
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}
} // namespace

std::optional<std::string> Read(const std::string& path)
{
    // If opening fails, the number is -1 and read fails too, so the check at the end covers both.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    char block[16384];
    ssize_t count;
    while ((count = read(file.number, block, sizeof block)) > 0)
        bytes.append(block, count);
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

void WriteSafely(const std::string& path, std::string_view bytes)
{
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());

    // Lies beside the target, because rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.number >= 0 && WriteAll(file, bytes) && fsync(file.number) == 0 &&
        rename(temporary.c_str(), path.c_str()) == 0)
        return;

    // Kept before unlink, which may change errno.
    const int cause = errno;
    if (file.number >= 0)
        unlink(temporary.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path);
}

void MakeOwnerOnly(const std::string& path)
{
    constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
    // The mode given to open counts only for a new file, so fchmod sets it on one that already
    // exists.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, OwnerOnly));
    if (file.number < 0 || fchmod(file.number, OwnerOnly) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot keep " + path + " to its owner");
}

std::string SetAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    // Earlier files are kept: after "a.damaged" come "a.damaged-2" and "a.damaged-3".
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = path + ".damaged-" + std::to_string(number);
    std::filesystem::rename(path, aside);
    return aside;
}
} // namespace ox::Files
