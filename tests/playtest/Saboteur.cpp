/*
 * Spoils exchanges and stored files at random, drawing from a stream that the caller owns. For an
 * exchange, BeforeSend picks the fault and keeps it in `_fault`, and AfterAnswer applies it to the
 * answer, so the two must be called in turn. The file methods work on a folder at once and need no
 * exchange. Every fault goes through Count, which uses up `faultsLeft`.
 */
#include "playtest/Saboteur.h"

#include "account/wire/ResponseModel.h"
#include "engine/core/Json.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Enums.h"
#include "support/game/ScriptedPeer.h"

#include <algorithm>
#include <cctype>

namespace ox::playtest
{
namespace
{

constexpr float LongestDelaySeconds = 20;
constexpr int LongestSmudge = 4096;
constexpr std::string_view BeforeNumbers = ":[,";
// Digits fill 40 of the 54 places, so a spoilt number often stays a number. The byte \xff is never
// valid in UTF-8.
constexpr std::string_view JsonCharacters = "0123456789012345678901234567890123456789-.e\"{}[],:tx \xff";

constexpr std::array FailureCodes{333, 400, 401, 402, 403, 404, 409, 420, 421, 422, 500, 503, -1};
constexpr std::array Reasons{"", "Refusal_NotEnoughGold", "No_Such_Key", "<size=900>Back {0} soon\\n"};
constexpr std::array OddAnswers{"null",
                                "[]",
                                "200",
                                R"("ok")",
                                R"({"code":200})",
                                R"({"code":"200"})",
                                "<html>Please sign in to this network</html>"};
// Each must be valid JSON, as Json::Parse reads it. Some are numbers at the edge, such as the
// limits of a 32-bit integer.
constexpr std::array OddValues{"null", "[]",     "{}",         "[{}]",        "[null]", "true", "-1",
                               "0",    "100000", "2147483647", "-2147483648", "1e30",   "0.5",  R"("x")"};

bool IsNumber(const Json& value)
{
    return value.IsSameKindAs(Json(0));
}

bool IsArray(const Json& value)
{
    return value.IsSameKindAs(Json(Json::Array{}));
}

/// The members and items of an array or an object, with the names of the members.
Json::Object PartsOf(const Json& value)
{
    if (value.isObject())
        return value.AsObject();
    // Items get an empty name, which ReplaceNested drops again. A plain value has no parts, which
    // ends the recursion.
    Json::Object parts;
    if (IsArray(value))
        for (const Json& item : value.AsArray())
            parts.emplace_back("", item);
    return parts;
}

/// The values that lie below the answer's fields, in the order of the text, that `counts` picks out.
int CountNested(const Json& value, const std::function<bool(const Json&)>& counts, int depth = 0)
{
    // The answer is at depth 0 and its fields are at 1. In {"code":200,"cards":[{"id":7}]} only
    // the 7 is a nested number.
    int count = depth >= 2 && counts(value);
    for (const auto& [name, part] : PartsOf(value))
        count += CountNested(part, counts, depth + 1);
    return count;
}

/// The value with the nested one numbered `place` among those that `counts` picks out replaced by `odd`.
Json ReplaceNested(const Json& value, const std::function<bool(const Json&)>& counts, int& place, const Json& odd,
                   int depth = 0)
{
    // `place` is shared by the whole walk and goes down only at values that count, in the order in
    // which CountNested visits them. Starting at 1, the first passes, the second is replaced and
    // leaves -1, so no later one matches.
    if (depth >= 2 && counts(value) && place-- == 0)
        return odd;
    Json::Object parts = PartsOf(value);
    for (auto& [name, part] : parts)
        part = ReplaceNested(part, counts, place, odd, depth + 1);
    if (value.isObject())
        return parts;
    if (!IsArray(value))
        return value;
    Json::Array items;
    for (auto& [name, part] : parts)
        items.push_back(std::move(part));
    return items;
}

} // namespace

void Saboteur::BeforeSend(HttpExchange& exchange)
{
    _fault.reset();
    // The nth call of a kind is hit with a chance of 1 in 2n: a half, a quarter, a sixth. While no
    // faults are left, calls are not counted, as the test stops before the increment.
    const std::string call = exchange.request.method + ' ' + std::string(PathOf(exchange.request));
    // The first of a kind is hit every other time, so rare calls get their share.
    if (faultsLeft <= 0 || _random.Range(0, 2 + 2 * _callsHeard[call]++) != 0)
        return;

    // Nested must stay the last of the enum, since it sets the bound of the draw.
    _fault = static_cast<Fault>(_random.Range(0, static_cast<int>(Fault::Nested) + 1));
    ++_spoiltCalls[call];
    Log::Info("Spoiling {}", call);
    Count(std::string(Utility::EnumName(*_fault)));
    if (_fault == Fault::Unsent)
        exchange.response = HttpResponse{.error = "no route"};
    else if (_fault == Fault::FailureCode)
        exchange.response = AnyRefusal();
    if (_fault == Fault::Delayed || _random.Value() < 0.3f)
        exchange.delaySeconds = _random.Range(1.0f, LongestDelaySeconds);
}

void Saboteur::AfterAnswer(HttpExchange& exchange)
{
    HttpResponse& answer = *exchange.response;
    // Kept before it is spoilt, so OfWrongType has at least this one to pick from.
    _answersHeard.push_back(answer.text);
    if (_fault == Fault::Dropped)
        answer = {.error = "connection lost"};
    else if (_fault == Fault::Cut)
        answer.text = Cut(answer.text);
    else if (_fault == Fault::Garbled)
        answer.text = Garbled(answer.text);
    else if (_fault == Fault::WrongType)
        answer.text = OfWrongType(answer.text);
    else if (_fault == Fault::Nested)
        answer.text = WithOddNestedValue(answer.text);
    // Cut is not among them: it takes at least the last byte, and a JSON object without its end
    // cannot be parsed.
    hasLied |= _fault == Fault::Garbled || _fault == Fault::WrongType || _fault == Fault::Nested;
}

void Saboteur::DamagePreferences(const std::string& folder)
{
    const std::string file = folder + "/preferences.json";
    const std::string text = Files::Read(file).value_or("{}");
    const auto damaged = [this](const std::string& bytes) {
        return _random.Value() < 0.4f ? Cut(bytes) : Garbled(bytes);
    };
    Json::Object values = Json::Parse(text).AsObject();
    if (values.empty() || _random.Value() < 0.3f)
    {
        Count("PreferenceFile");
        return Files::WriteSafely(file, damaged(text));
    }

    // The longer a value, the likelier it is hit.
    std::vector<int> lengths;
    // The weight is the length plus 20, at most 200: an empty value weighs 20, one of 50
    // characters 70, one of 5000 characters 200.
    for (const auto& [key, value] : values)
        lengths.push_back(static_cast<int>(std::min<std::size_t>(value.AsString().size() + 20, 200)));
    auto& [key, value] = values.at(Utility::GetWeightedRandom(lengths, -1, _random));
    value = damaged(value.AsString());
    Log::Info("{} is now {}", key, value.AsString());
    Count("PreferenceValue");
    Files::WriteSafely(file, Json(values).Dump());
}

void Saboteur::DamageDatabase(const std::string& folder)
{
    // Counted even if both files are spared, for which the chance is 0.3 times 0.3, or 9 in 100.
    Count("Database");
    for (const std::string& file : {folder + "/server.sqlite", folder + "/server.sqlite-wal"})
        if (const auto bytes = Files::Read(file); bytes && _random.Value() < 0.7f)
            Files::WriteSafely(file, _random.Value() < 0.5f ? Cut(*bytes) : Smudged(*bytes));
    hasLied = true;
}

HttpResponse Saboteur::AnyRefusal()
{
    const ResponseModel refusal{Utility::Pick(FailureCodes, _random), Utility::Pick(Reasons, _random)};
    return {.status = _random.Value() < 0.8f ? 200 : 502, .text = ToJson(refusal)};
}

/// Something else altogether, another call's answer, or the right one with a value of another kind.
std::string Saboteur::OfWrongType(const std::string& answer)
{
    // A quarter each for the first two kinds and half for the third, which needs an answer that is
    // an object with at least one field.
    const float kind = _random.Value();
    if (kind < 0.25f)
        return Utility::Pick(OddAnswers, _random);
    if (kind < 0.5f)
        return Utility::Pick(_answersHeard, _random);

    Json::Object fields = Json::Parse(answer).AsObject();
    fields.at(_random.Range(0, static_cast<int>(fields.size()))).second =
        Json::Parse(Utility::Pick(OddValues, _random));
    return Json(fields).Dump();
}

/// Mostly a number, since those are counts and amounts. An answer with nothing nested has a field spoilt instead.
std::string Saboteur::WithOddNestedValue(const std::string& answer)
{
    const std::optional<Json> parsed = Json::TryParse(answer);
    if (!parsed || !parsed->isObject())
        return answer;
    std::function<bool(const Json&)> counts = [](const Json&) { return true; };
    // Numbers in 7 cases of 10, if there are any; otherwise every nested value counts. Counting
    // and replacing must use the same predicate, or `place` could miss.
    if (_random.Value() < 0.7f && CountNested(*parsed, IsNumber) > 0)
        counts = IsNumber;
    const int count = CountNested(*parsed, counts);
    if (count == 0)
        return OfWrongType(answer);
    int place = _random.Range(0, count);
    return ReplaceNested(*parsed, counts, place, Json::Parse(Utility::Pick(OddValues, _random))).Dump();
}

std::string Saboteur::Cut(std::string bytes)
{
    bytes.resize(_random.Range(0, static_cast<int>(bytes.size())));
    return bytes;
}

std::string Saboteur::Garbled(std::string text)
{
    // Mostly a number is hit, since such a text may still be read. Ids, which no seed repeats, must not count as one.
    std::vector<int> numbers;
    // Starts at 1 for the look at the character before. In {"id":"7f","n":12} only the 1 is noted:
    // the 7 follows a quote, the 2 a digit.
    for (int place = 1; place < std::ssize(text); ++place)
        if (std::isdigit(static_cast<unsigned char>(text[place])) && Utility::Contains(BeforeNumbers, text[place - 1]))
            numbers.push_back(place);

    for (int left = _random.Range(1, 6); left > 0 && !text.empty(); --left)
    {
        const bool hitsNumber = !numbers.empty() && _random.Value() < 0.8f;
        const int place =
            hitsNumber ? Utility::Pick(numbers, _random) : _random.Range(0, static_cast<int>(text.size()));
        // Overwritten without changing the length, so the noted positions stay right for the next
        // round.
        text[place] = Utility::Pick(JsonCharacters, _random);
    }
    return text;
}

std::string Saboteur::Smudged(std::string bytes)
{
    const std::size_t start = _random.Range(0, static_cast<int>(bytes.size()));
    // Clipped to the end, so the size stays the same: from 9,000 in 10,000 bytes, at most 1,000
    // are overwritten.
    const std::size_t end = std::min(bytes.size(), start + _random.Range(1, LongestSmudge));
    std::generate(bytes.begin() + start, bytes.begin() + end, [this] { return static_cast<char>(_random.Next()); });
    return bytes;
}

void Saboteur::Count(const std::string& fault)
{
    Log::Info("Fault: {}", fault);
    ++_faults[fault];
    // This may go below 0, since the file methods do not look at it; BeforeSend therefore stops at
    // 0 or less.
    --faultsLeft;
}

} // namespace ox::playtest
