#pragma once

#include "engine/core/Json.h"
#include "engine/core/JsonFields.h"

#include <type_traits>

// Maps records (see OX_JSON_FIELDS) to JSON and back. A field may be a bool, int, int64, float, double or string, an
// enumeration (as its number), a position (as "x" and "y"), another record, or a vector, optional or shared_ptr of
// these.
//
// An absent optional or pointer is written as a fresh value: "", [] or a record of defaults. In reading, a missing key
// leaves its field alone, an unknown key is ignored, null empties an optional or pointer, and a vector takes the
// length that the text gives it.
namespace ox
{
namespace detail
{
struct FieldProbe
{
    void operator()(std::string_view, auto&...) const {}
};

template <class T>
concept JsonRecord = requires(T record) { record.VisitJsonFields(FieldProbe()); };
template <class T>
concept JsonList = requires(T list) { list.emplace_back(); };
template <class T>
concept JsonNullable = requires(T holder) { holder.reset(); };
template <class T>
concept JsonPosition = !JsonRecord<T> && requires(T position) { position.x + position.y; };

/// Takes the first name off a list such as "unitId, level".
std::string_view TakeFieldName(std::string_view& names);

template <JsonNullable T>
void MakePresent(T& holder)
{
    if constexpr (requires { holder.emplace(); })
        holder.emplace();
    else
        holder = T(new typename T::element_type());
}

/// Calls `visit(name, field)` for each field of a record or position.
template <class T>
void ForEachField(T& record, auto visit)
{
    const auto visitAll = [&](std::string_view names, auto&... fields) { (visit(TakeFieldName(names), fields), ...); };
    if constexpr (JsonPosition<T>)
        visitAll("x, y", record.x, record.y);
    else
        record.VisitJsonFields(visitAll);
}
} // namespace detail

template <class T>
Json ToJsonValue(const T& value)
{
    if constexpr (detail::JsonRecord<T> || detail::JsonPosition<T>)
    {
        Json object = Json::Object();
        // One field list serves both directions, so it is not const; nothing is changed through it here.
        detail::ForEachField(const_cast<T&>(value),
                             [&](std::string_view name, const auto& field) { object.Set(name, ToJsonValue(field)); });
        return object;
    }
    else if constexpr (detail::JsonList<T>)
    {
        Json::Array items;
        for (const auto& item : value)
            items.push_back(ToJsonValue(item));
        return items;
    }
    else if constexpr (detail::JsonNullable<T>)
        return value ? ToJsonValue(*value) : ToJsonValue(std::remove_cvref_t<decltype(*value)>());
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return value;
}

/// Reads `json` over `value`. Throws JsonError when a value is of the wrong kind.
template <class T>
void ReadJsonValue(const Json& json, T& value)
{
    if constexpr (detail::JsonNullable<T>)
    {
        value.reset();
        if (json.isNull())
            return;
        detail::MakePresent(value);
        ReadJsonValue(json, *value);
    }
    else if (json.isNull())
        return;
    else if constexpr (detail::JsonRecord<T> || detail::JsonPosition<T>)
    {
        if (!json.isObject())
            throw JsonError("expected an object");
        detail::ForEachField(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name))
                ReadJsonValue(*member, field);
        });
    }
    else if constexpr (detail::JsonList<T>)
    {
        value.clear();
        for (const Json& item : json.AsArray())
            ReadJsonValue(item, value.emplace_back());
    }
    else if constexpr (std::is_same_v<T, bool>)
        value = json.AsBool();
    else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        value = static_cast<T>(json.AsInt());
    else if constexpr (std::is_same_v<T, std::int64_t>)
        value = json.AsLong();
    else if constexpr (std::is_same_v<T, float>)
        value = json.AsFloat();
    else if constexpr (std::is_same_v<T, double>)
        value = json.AsDouble();
    else
        value = json.AsString();
}

template <class T>
std::string ToJson(const T& record)
{
    return ToJsonValue(record).Dump();
}

/// Reads the text over `record`. False, with the record unchanged, when the text is empty, is not JSON or holds a
/// value of the wrong kind.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& record)
{
    try
    {
        const Json json = Json::Parse(text);
        if (json.isNull())
            return false;
        T changed = record;
        ReadJsonValue(json, changed);
        record = std::move(changed);
        return true;
    }
    catch (const JsonError&)
    {
        return false;
    }
}

/// A fresh record read from the text; none when FromJsonOverwrite would fail.
template <class T>
std::optional<T> FromJson(std::string_view text)
{
    T record{};
    if (!FromJsonOverwrite(text, record))
        return std::nullopt;
    return record;
}
} // namespace ox
