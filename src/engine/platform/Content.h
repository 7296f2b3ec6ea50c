#pragma once

#include "engine/core/Xml.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files packaged with the game. Paths are relative to the content folder and include the extension, as in
/// "Datas/Units.xml"; none can lead out of that folder. Works with or without a running engine.
namespace ox::Content
{
/// Chooses the content folder. An empty path means the one that was built with the program, which is the default.
void SetRoot(std::string folder);
const std::string& root();

/// Where the file lies on disk, for libraries that open it themselves. Empty for a path that leads outside.
std::string FullPath(std::string_view path);
bool Exists(std::string_view path);

std::optional<std::string> TryRead(std::string_view path);
/// Throws ContentError when the file is missing.
std::string Read(std::string_view path);
/// Throws ContentError when the file is missing or not well-formed.
XmlDocument ReadXml(std::string_view path);

/// The paths of the files at any depth below `folder` that end in `extension`, sorted. Each starts with `folder`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
} // namespace ox::Content
