/*
 * Takes zeroed blocks from calloc or, from 512 KiB up, from an anonymous mapping; the destructor
 * tells the two apart by whether `_mapping` is set.
 */
#include "engine/graphics/render/PixelMemory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace ox
{
namespace
{

constexpr std::size_t LargeBlockBytes = 512 << 10;
constexpr std::size_t HugePageBytes = 2 << 20;

} // namespace

PixelMemory::PixelMemory(std::size_t bytes)
{
    if (bytes < LargeBlockBytes)
    {
        _data = std::calloc(bytes, 1);
        if (!_data)
            throw std::bad_alloc();
        return;
    }

    // The room to align in is never touched, and so costs nothing.
    std::size_t room = _mappedBytes = bytes + HugePageBytes;
    _data = _mapping = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (_mapping == MAP_FAILED)
        throw std::bad_alloc();
    // Moves `_data` up to a 2 MiB boundary, while `_mapping` keeps the start that munmap needs.
    std::align(HugePageBytes, bytes, _data, room);
    // Covers whole huge pages only: 4 MiB of a 5 MiB block, and nothing of one below 2 MiB.
    madvise(_data, bytes - bytes % HugePageBytes, MADV_HUGEPAGE);
}

PixelMemory::~PixelMemory()
{
    if (_mapping)
        munmap(_mapping, _mappedBytes);
    else
        std::free(_data);
}

void PixelMemory::GiveBackFreePages()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
{
    *this = std::move(other);
}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept
{
    // The old block passes to `other`, whose destructor releases it; a move construction swaps in
    // nulls and leaves `other` empty.
    std::swap(_data, other._data);
    std::swap(_mapping, other._mapping);
    std::swap(_mappedBytes, other._mappedBytes);
    return *this;
}

} // namespace ox
