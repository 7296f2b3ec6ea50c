#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ox
{
/// A text is not JSON, or a value is not of the kind asked for.
class JsonError : public std::runtime_error
{
public:
    explicit JsonError(const std::string& cause, int line = 0) : std::runtime_error(cause), line(line) {}

    /// Where parsing stopped; 0 for an error of kind.
    int line;
};

/// A JSON value whose objects keep the order of their members. To map records, see JsonRecord.h.
class Json
{
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool truth);
    Json(std::int64_t number);
    Json(std::integral auto number) : Json(static_cast<std::int64_t>(number)) {}
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(const char* text);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact text. Bytes that are not UTF-8 are replaced, and a number that is not finite is written as 0.
    std::string Dump() const;

    bool isNull() const;
    bool isString() const;
    bool isObject() const;
    /// All numbers are of one kind.
    bool IsSameKindAs(const Json& other) const;

    /// Each throws JsonError when the value is of another kind or does not fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of that name; none when there is no such member or this is not an object.
    const Json* Find(std::string_view key) const;
    /// As Find, with a null value in place of none.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member. Any other kind of value becomes an empty object first.
    void Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};
} // namespace ox
