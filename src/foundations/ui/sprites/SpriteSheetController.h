#pragma once

#include "engine/graphics/SpriteRenderer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

/// The frames of a character, one sheet for each way it can face.
struct SpriteSheetData
{
    struct Sheet
    {
        std::string name;
        std::vector<Picture> sprites;
    };

    std::vector<Sheet> sheets;

    /// Null when there is none of exactly that name.
    const Sheet* GetSheet(std::string_view name) const;
};

/// Shows one frame of one sheet. In files the sheets are its children: <Sheet name="Front" sprites="A B"/>.
class SpriteSheetController : public Component
{
public:
    Ref<SpriteRenderer> spriteRenderer;
    SpriteSheetData sheetData;

    /// At its first frame.
    void SetSheet(std::string_view name);
    /// At the frame shown so far, so that an animation goes on in a new direction.
    void SetSheetOnly(std::string_view name);
    void Set(std::string_view name, int index);
    void SetSpriteIndex(int index);

    void Bind(Binder& bind) override;

private:
    std::string _sheetName;
    int _index = 0;
};

} // namespace ox
