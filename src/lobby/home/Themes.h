#pragma once

#include "foundations/data/ResourceTheme.h"

namespace ox
{

/// In the player's language; empty for a theme that the table lacks.
inline std::string ThemeName(int theme)
{
    const ResourceTheme* record = ResourceTheme::Get(theme);
    return record ? record->name() : "";
}

} // namespace ox
