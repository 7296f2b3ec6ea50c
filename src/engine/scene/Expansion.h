#pragma once

#include "engine/scene/Element.h"

namespace ox
{

class Library;

/// Works the library's styles and templates into an element, and leaves out what an `if` excludes.
Element Expand(Element element, const Library& library);

} // namespace ox
