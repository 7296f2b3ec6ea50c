/*
 * Collects missed names in a set for each kind, so repeats count once; Process::End discards them
 * all.
 */
#include "engine/core/Misses.h"

#include "engine/core/Process.h"

#include <map>

namespace ox::Misses
{
namespace
{

struct Record
{
    std::map<Kind, std::set<std::string>> names;
};

} // namespace

void Note(Kind kind, std::string_view name)
{
    Process::Get<Record>().names[kind].emplace(name);
}

const std::set<std::string>& Of(Kind kind)
{
    // A kind without misses gets an empty set here.
    return Process::Get<Record>().names[kind];
}

} // namespace ox::Misses
