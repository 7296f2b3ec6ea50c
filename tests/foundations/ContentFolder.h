#pragma once

#include "engine/core/Format.h"
#include "engine/platform/Content.h"
#include "support/Paths.h"

#include <initializer_list>
#include <utility>

namespace ox
{

/// An almost empty folder that is the content folder for as long as this lives.
class ContentFolder : public TempDir
{
public:
    ContentFolder()
    {
        Write("settings.json", R"({"developmentMode": false})");
        Content::SetRoot(path());
    }
    ~ContentFolder() { Content::SetRoot(""); }

    void WriteData(std::string_view name, std::string_view elements) const
    {
        Write(Format("Datas/{0}.xml", name), Format("<Data>\n{0}</Data>", elements));
    }

    /// Texts by key, in the language that the game starts in.
    void WriteStrings(std::initializer_list<std::pair<const char*, const char*>> texts) const
    {
        std::string elements;
        for (const auto& [key, text] : texts)
            elements += Format(R"(<String Key="{0}"><KR>{1}</KR></String>)", key, text);
        WriteData("Strings", elements);
    }
};

} // namespace ox
