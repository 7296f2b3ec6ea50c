#pragma once

#include <functional>

/// The nine tables of game data as a whole.
namespace ox::ResourceManager
{

/// Reads the tables of the present content folder unless it already has, then runs the callback. Any thread may call
/// it. A data error empties every table and throws a ContentError that names file, record and field.
void Load(const std::function<void()>& callback = {});
/// Empties the tables. Nobody may hold or be reading a record.
void Unload();

} // namespace ox::ResourceManager
