/*
 * Reads JSON text into a tree of Json values, writes it back, and gives checked access to what it
 * holds. Parse lets nlohmann's SAX parser drive a Builder, which keeps a stack of unfinished
 * containers and hands each finished value to the one around it. Dump goes the other way: it picks
 * a Write overload by the kind held, and those for arrays and objects call Dump on their children.
 * The As methods throw JsonError on a mismatch, whereas Find and operator[] treat a missing member
 * as an ordinary case.
 */
#include "engine/core/Json.h"

#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ox
{
namespace
{
/// Deeper nesting is refused, so that no text can exhaust the stack.
constexpr std::size_t MaxDepth = 64;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    // Keeps only a view, so the text must outlive the builder.
    explicit Builder(std::string_view text) : _text(text) {}

    bool null() override { return Add({}); }
    bool boolean(bool truth) override { return Add(truth); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    // The parser reports whole numbers without a minus sign here. Those beyond the range of int64
    // are kept as doubles, with some loss of precision.
    bool number_unsigned(std::uint64_t number) override
    {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    // Close takes the container off the stack before Add runs, so the finished value lands in its
    // parent, or in `result` when it was the outermost.
    bool end_object() override { return Add(Close().members); }
    bool end_array() override { return Add(Close().items); }

    bool key(std::string& name) override
    {
        // Holds a null until the value's own event arrives and Add fills it in. A name that occurs
        // twice gets two members, of which Find returns the first.
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The position counts from 1, so this is the text in front of the offending character; its
        // line breaks give the line number.
        const std::string_view before = _text.substr(0, position - 1);
        throw JsonError("not valid JSON", 1 + static_cast<int>(std::ranges::count(before, '\n')));
    }

    Json result;

private:
    /// An object or array that is still being read.
    struct Container
    {
        // Only one of the two lists is ever filled. Which kind of container it is follows from
        // whether a key has arrived.
        Json::Object members;
        Json::Array items;
    };

    bool Open()
    {
        // Counts the containers open at this moment: 64 may be nested, and the next one throws.
        if (_open.size() == MaxDepth)
            throw JsonError("nested too deeply");
        _open.emplace_back();
        return true;
    }

    Container Close()
    {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    // Puts a finished value where it belongs. In an object the key always comes before its value,
    // so a container without members can only be an array here.
    bool Add(Json value)
    {
        if (_open.empty())
            result = std::move(value);
        else if (_open.back().members.empty())
            _open.back().items.push_back(std::move(value));
        else
            _open.back().members.back().second = std::move(value);
        return true;
    }

    std::string_view _text;
    std::vector<Container> _open;
};

std::string Write(std::monostate)
{
    return "null";
}

// Serves both whole numbers and truth values, since bool is an integral type too and fmt prints it
// as true or false.
std::string Write(std::integral auto value)
{
    return fmt::format("{}", value);
}

std::string Write(double number)
{
    return fmt::format("{}", std::isfinite(number) ? number : 0);
}

std::string Write(const std::string& text)
{
    // The replace handler matters: by default dump throws on invalid UTF-8. Valid characters
    // outside ASCII are written as they are, not as escapes.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Write(const Json::Array& items)
{
    std::vector<std::string> texts;
    for (const Json& item : items)
        texts.push_back(item.Dump());
    return "[" + Join(texts, ",") + "]";
}

std::string Write(const Json::Object& members)
{
    std::vector<std::string> texts;
    for (const auto& [key, value] : members)
        texts.push_back(Write(key) + ":" + value.Dump());
    return "{" + Join(texts, ",") + "}";
}

// Gives a reference into the value itself, valid only as long as that value is neither changed nor
// destroyed. `kind` completes the error's message.
template <class T>
const T& Expect(const auto& value, const char* kind)
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(fmt::format("expected {}", kind));
}

/// The double with the float's shortest digits, so that 0.1f is written as 0.1.
double Widen(float number)
{
    const std::string digits = fmt::format("{}", number);
    double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}
} // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(bool truth) : _value(truth) {}

Json::Json(std::int64_t number) : _value(number) {}

Json::Json(float number) : _value(Widen(number)) {}

Json::Json(double number) : _value(number) {}

Json::Json(std::string text) : _value(std::move(text)) {}

Json::Json(const char* text) : _value(std::string(text)) {}

Json::Json(Array items) : _value(std::move(items)) {}

Json::Json(Object members) : _value(std::move(members)) {}

Json Json::Parse(std::string_view text)
{
    Builder builder(text);
    // The result needs no check, as Builder::parse_error throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

// Turns only JsonError into none; any other exception, such as one for lack of memory, still gets
// out.
std::optional<Json> Json::TryParse(std::string_view text)
{
    try
    {
        return Parse(text);
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    return std::visit([](const auto& value) { return Write(value); }, _value);
}

bool Json::isNull() const
{
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::isString() const
{
    return std::holds_alternative<std::string>(_value);
}

bool Json::isObject() const
{
    return std::holds_alternative<Object>(_value);
}

// Whole numbers and doubles are separate alternatives of the variant, so their indexes differ and
// the pair needs its own test. Truth values are not numbers here.
bool Json::IsSameKindAs(const Json& other) const
{
    const auto isNumber = [](const auto& value) {
        return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
    };
    return _value.index() == other._value.index() || (isNumber(_value) && isNumber(other._value));
}

bool Json::AsBool() const
{
    return Expect<bool>(_value, "true or false");
}

// Goes through AsLong, so 3.0 is accepted as 3 as well.
int Json::AsInt() const
{
    const std::int64_t number = AsLong();
    if (!std::in_range<int>(number))
        throw JsonError("the number is too large");
    return static_cast<int>(number);
}

std::int64_t Json::AsLong() const
{
    const double* real = std::get_if<double>(&_value);
    // A number written as 1e3 or 5.0 is stored as a double yet is whole, so it is accepted, while
    // 2.5 falls through and throws. The bound of 2^63 keeps the cast within int64, where a larger
    // value would be undefined behaviour.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>(_value, "a whole number");
}

float Json::AsFloat() const
{
    // A double such as 1e39 is beyond float's range and turns into infinity, which is then
    // refused.
    const auto number = static_cast<float>(AsDouble());
    if (!std::isfinite(number))
        throw JsonError("the number is too large");
    return number;
}

double Json::AsDouble() const
{
    // Whole numbers beyond 2^53 may be rounded by the conversion.
    const std::int64_t* whole = std::get_if<std::int64_t>(&_value);
    return whole ? static_cast<double>(*whole) : Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>(_value, "a text");
}

const Json::Array& Json::AsArray() const
{
    return Expect<Array>(_value, "an array");
}

const Json::Object& Json::AsObject() const
{
    return Expect<Object>(_value, "an object");
}

// Searches the members in order, so the cost grows with their number. The pointer leads into this
// object, and a later Set that adds a member may leave it dangling.
const Json* Json::Find(std::string_view key) const
{
    if (isObject())
        for (const auto& [name, value] : AsObject())
            if (name == key)
                return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // One shared null stands for every missing member. Lookups can thus be chained, as in
    // json["a"]["b"], even when "a" is missing.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

void Json::Set(std::string_view key, Json value)
{
    // When this is not an object, emplace discards the old value, even a filled array.
    Object& members = isObject() ? std::get<Object>(_value) : _value.emplace<Object>();
    const auto existing = std::ranges::find(members, key, &Object::value_type::first);
    // A replaced member keeps its place in the order; a new one goes to the end.
    if (existing != members.end())
        existing->second = std::move(value);
    else
        members.emplace_back(key, std::move(value));
}

bool Json::operator==(const Json& other) const
{
    // Stricter than IsSameKindAs: the whole number 1 and the double 1.0 are unequal, and two
    // objects must have their members in the same order.
    return _value == other._value;
}

// Cuts the first name off a comma-separated list and moves `names` past it. "id, name" gives "id"
// and leaves " name", whose blank is trimmed at the next call. The result is a view into the same
// text.
std::string_view detail::TakeFieldName(std::string_view& names)
{
    const std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma behind it, so the length is capped and `names` ends up empty.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}
} // namespace ox
