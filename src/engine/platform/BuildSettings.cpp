/*
 * Keeps the settings as one JSON tree, parsed from the packaged file when the store is first
 * needed. Get walks the tree along a dotted path, and Set puts a changed copy in its place.
 * OverrideFromFile checks each member of its file against the present tree before passing it to
 * Set.
 */
#include "engine/platform/BuildSettings.h"

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/core/Process.h"
#include "engine/platform/Content.h"
#include "engine/platform/Files.h"

namespace ox::BuildSettings
{
namespace
{
constexpr const char* PackagedFile = "settings.json";

Json ParseSettings(const std::string& text, const std::string& file)
{
    try
    {
        return Json::Parse(text).AsObject();
    }
    catch (const JsonError& error)
    {
        throw ContentError(file, error.line, error.what());
    }
}

struct Store
{
    Json root = ParseSettings(Content::Read(PackagedFile), PackagedFile);
};

// Changes a copy of the parent and recurses for the rest of the path: for "links.terms", the root
// gets a new "links" that holds the new "terms". A key equal to the whole path is the last one.
Json WithValue(Json parent, std::string_view path, Json value)
{
    const std::string_view key = path.substr(0, path.find('.'));
    parent.Set(key,
               key == path ? std::move(value) : WithValue(parent[key], path.substr(key.size() + 1), std::move(value)));
    return parent;
}

void Override(const std::string& prefix, const Json& changes, const std::string& file)
{
    for (const auto& [key, value] : changes.AsObject())
    {
        const std::string path = prefix + key;
        // Members are checked as they are reached, so those before a refused one have already been
        // changed when this throws.
        if (Get(path).isNull())
            throw ContentError(file, 0, "there is no setting \"" + path + "\"");
        if (!value.IsSameKindAs(Get(path)))
            throw ContentError(file, 0, "\"" + path + "\" has a value of the wrong kind");

        // Objects are merged, and members that the file leaves out keep their values. Anything
        // else, arrays included, is replaced whole.
        if (value.isObject())
            Override(path + ".", value, file);
        else
            Set(path, value);
    }
}
} // namespace

// Set replaces the tree, so the reference must not be kept across one.
const Json& Get(std::string_view path)
{
    const Json* value = &Process::Get<Store>().root;
    for (const std::string& key : Split(path, '.'))
        value = &(*value)[key];
    return *value;
}

std::string GetString(std::string_view path)
{
    const Json& value = Get(path);
    return value.isNull() ? "" : value.AsString();
}

bool GetBool(std::string_view path)
{
    const Json& value = Get(path);
    return !value.isNull() && value.AsBool();
}

int GetInt(std::string_view path)
{
    const Json& value = Get(path);
    return value.isNull() ? 0 : value.AsInt();
}

void Set(std::string_view path, Json value)
{
    Json& root = Process::Get<Store>().root;
    root = WithValue(root, path, std::move(value));
}

void OverrideFromFile(const std::string& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw ContentError(file, 0, "the file is missing or cannot be read");
    Override("", ParseSettings(*text, file), file);
}
} // namespace ox::BuildSettings
