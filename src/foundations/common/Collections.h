#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <span>

// Choosing from and looking through vectors and arrays. Where there is no element to give, the answer is a
// value-initialised one: null, 0 or (0, 0).
namespace ox::Utility
{

/// An index with a chance in proportion to its weight; -1 when every weight is 0. A `sum` that is not negative stands
/// in for the weights' total.
int GetWeightedRandom(std::span<const int> weights, int sum = -1, RandomStream& random = Random::Game());

template <class List>
std::ranges::range_value_t<List> Pick(const List& list, RandomStream& random = Random::Game())
{
    if (std::empty(list))
        return {};
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list, RandomStream& random = Random::Game())
{
    for (int count = static_cast<int>(std::size(list)); count > 1; --count)
        std::swap(list[random.Range(0, count)], list[count - 1]);
}

/// -1 when no element equals `value`.
template <class List, class T>
int GetIndex(const List& list, const T& value)
{
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class T>
bool Contains(const List& list, const T& value)
{
    return GetIndex(list, value) >= 0;
}

template <class List, class T>
int GetCount(const List& list, const T& value)
{
    return static_cast<int>(std::count(std::begin(list), std::end(list), value));
}

template <class List, class Predicate>
std::ranges::range_value_t<List> Find(const List& list, Predicate match)
{
    const auto found = std::find_if(std::begin(list), std::end(list), match);
    return found == std::end(list) ? std::ranges::range_value_t<List>{} : *found;
}

template <class List>
std::ranges::range_value_t<List> At(const List& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : std::ranges::range_value_t<List>{};
}

template <class List>
std::ranges::range_value_t<List> First(const List& list)
{
    return std::empty(list) ? std::ranges::range_value_t<List>{} : *std::begin(list);
}

template <class List>
std::ranges::range_value_t<List> Last(const List& list)
{
    return std::empty(list) ? std::ranges::range_value_t<List>{} : *std::rbegin(list);
}

} // namespace ox::Utility
