#pragma once

#include <span>

namespace ox
{
class Driver;
class RandomStream;
} // namespace ox

namespace ox::playtest
{

/// Something that a player does in the lobby. It begins on the home screen and may leave windows open. What there is
/// no money for, or nothing to claim, is only looked at.
struct Errand
{
    const char* name;
    void (*run)(Driver& player, RandomStream& random);
};

/// Between them they visit every screen and window of the lobby.
std::span<const Errand> AllErrands();

void OpenABox(Driver& player, RandomStream& random);

} // namespace ox::playtest
