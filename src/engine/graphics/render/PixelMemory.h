#pragma once

#include <cstddef>

namespace ox
{

/// Zeroed memory for a bitmap. A large block comes straight from the system and goes straight back, so that scenery
/// leaves no holes in the heap. It lies on huge pages where it can: touching thousands of small ones for the first
/// time can take longer than drawing the picture.
class PixelMemory
{
public:
    explicit PixelMemory(std::size_t bytes);
    ~PixelMemory();
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;

    void* data() const { return _data; }

    /// Hands the system back the pages of the heap that nothing uses. The heap keeps them otherwise, resident, for
    /// the next small block: after a scene, much of it lies free, where the small bitmaps and the scene's own objects
    /// were.
    static void GiveBackFreePages();

private:
    void* _data = nullptr;
    /// Around the data; null for a block from the heap.
    void* _mapping = nullptr;
    std::size_t _mappedBytes = 0;
};

} // namespace ox
