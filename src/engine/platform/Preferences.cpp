#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/platform/Files.h"

#include <filesystem>
#include <map>

namespace ox::Preferences
{
namespace
{
using Values = std::map<std::string, std::string, std::less<>>;

struct Store
{
    ~Store()
    {
        if (changed || lastWriteFailed)
            Write();
    }

    /// After a failure, the next change or the end of the program tries again.
    void Write()
    {
        changed = false;
        if (file.empty())
            return;
        const Json json = Json::Object(values.begin(), values.end());
        lastWriteFailed = !Log::Guard([&] { Files::WriteSafely(file, json.Dump()); });
    }

    std::string file;
    Values values;
    bool changed = false;
    bool lastWriteFailed = false;
};

Store& store()
{
    return Process::Get<Store>();
}

/// None when the file is damaged.
std::optional<Values> ReadValues(const std::string& file)
{
    try
    {
        const Json json = Json::Parse(Files::Read(file).value_or(""));
        Values values;
        for (const auto& [key, value] : json.AsObject())
            values[key] = value.AsString();
        return values;
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}
} // namespace

void Open(const std::string& folder)
{
    if (folder.empty())
        return;

    const std::string file = folder + "/preferences.json";
    const std::optional<Values> stored = ReadValues(file);
    if (!stored && std::filesystem::exists(file))
        Log::Warning("The preferences were damaged; they are kept as {}", Files::SetAside(file));

    store().file = file;
    store().values = stored.value_or(Values());
    store().changed = false;
}

std::optional<std::string> Get(std::string_view key)
{
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::nullopt : std::optional(found->second);
}

bool Has(std::string_view key)
{
    return store().values.contains(key);
}

void Set(std::string_view key, std::string value)
{
    store().changed |= Get(key) != value;
    store().values.insert_or_assign(std::string(key), std::move(value));
}

void Delete(std::string_view key)
{
    store().changed |= store().values.erase(std::string(key)) > 0;
}

void DeleteAll()
{
    store().values.clear();
    store().changed = true;
}

void Flush()
{
    if (store().changed)
        store().Write();
}
} // namespace ox::Preferences
