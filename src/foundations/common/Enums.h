#pragma once

#include "engine/core/Format.h"

#include <array>
#include <string_view>
#include <utility>

// Between the values of a scoped enumeration and their names as written in the code. Values from 0 to 31 are known.
namespace ox::Utility
{
namespace detail
{

inline constexpr int NamedValueCount = 32;

/// The compiler spells this function "... [Value = ox::Locale::KR]", and "(ox::Locale)7" for a value without a name.
template <auto Value>
constexpr std::string_view SpellValue()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class T>
inline constexpr auto ValueNames = []<int... Numbers>(std::integer_sequence<int, Numbers...>) {
    return std::array{SpellValue<static_cast<T>(Numbers)>()...};
}(std::make_integer_sequence<int, NamedValueCount>());

} // namespace detail

/// Empty for a value that has no name.
template <class T>
constexpr std::string_view EnumName(T value)
{
    const int number = static_cast<int>(value);
    return number >= 0 && number < detail::NamedValueCount ? detail::ValueNames<T>[number] : std::string_view();
}

/// The value with exactly that name, or with that decimal number. Blanks around the text are ignored.
template <class T>
T ToEnum(std::string_view text, T fallback)
{
    if (const std::optional<int> number = ParseInt(text))
        return static_cast<T>(*number);

    const std::string_view name = Trim(text);
    for (int number = 0; number < detail::NamedValueCount && !name.empty(); ++number)
        if (detail::ValueNames<T>[number] == name)
            return static_cast<T>(number);
    return fallback;
}

} // namespace ox::Utility
