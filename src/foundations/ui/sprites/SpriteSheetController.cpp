/*
 * Shows a picture chosen by sheet name and frame index. The setters store the name and then go
 * through `SetSpriteIndex`, which looks the sheet up, checks the index and changes the renderer.
 */
#include "foundations/ui/sprites/SpriteSheetController.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

const SpriteSheetData::Sheet* SpriteSheetData::GetSheet(std::string_view name) const
{
    const auto sheet = std::ranges::find(sheets, name, &Sheet::name);
    return sheet == sheets.end() ? nullptr : &*sheet;
}

void SpriteSheetController::SetSheet(std::string_view name)
{
    _sheetName = name;
    SetSpriteIndex(0);
}

void SpriteSheetController::SetSheetOnly(std::string_view name)
{
    _sheetName = name;
    // If frame 5 was showing and the new sheet has four, an error is logged and the old picture
    // stays.
    SetSpriteIndex(_index);
}

void SpriteSheetController::Set(std::string_view name, int index)
{
    // Passes through frame 0, which is what remains if the index is then refused.
    SetSheet(name);
    SetSpriteIndex(index);
}

void SpriteSheetController::SetSpriteIndex(int index)
{
    const SpriteSheetData::Sheet* sheet = sheetData.GetSheet(_sheetName);
    if (!spriteRenderer || !sheet || index < 0)
        return;
    if (index >= std::ssize(sheet->sprites))
    {
        Log::Error("[SpriteSheet] OutOfIndex (idx={} / size={} / sheet={})", index, sheet->sprites.size(), sheet->name);
        return;
    }

    spriteRenderer->sprite = sheet->sprites[index];
    // Reached after a successful change, so a refused index does not disturb the frame that
    // `SetSheetOnly` goes on from.
    _index = index;
}

void SpriteSheetController::Bind(Binder& bind)
{
    bind.Optional("spriteRenderer", spriteRenderer);
    bind.Records("Sheet", sheetData.sheets, [](Binder& record, SpriteSheetData::Sheet& sheet) {
        record.Field("name", sheet.name);
        record.Field("sprites", sheet.sprites);
    });
    bind.Handler("SetSpriteIndex", &SpriteSheetController::SetSpriteIndex);
}

} // namespace ox
