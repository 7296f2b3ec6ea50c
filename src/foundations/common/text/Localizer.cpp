/*
 * Keeps the string table of one language, answers key lookups from it and hands the same table to
 * the labels through a callback. `Localize` loads the table on demand; `ChangeLocale` loads
 * another and then reapplies the `LocalizedText`s below the canvas root. When a load yields no
 * table, the current locale and the labels' callback stay as they were, while lookups return their
 * keys.
 */
#include "foundations/common/text/Localizer.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "engine/core/Process.h"
#include "engine/graphics/Text.h"
#include "engine/platform/Content.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/Enums.h"
#include "foundations/common/text/LocalizedText.h"
#include "foundations/common/text/StringTable.h"

namespace ox
{
namespace
{

using Locale = Localizer::Locale;

constexpr const char* StringsFile = "Datas/Strings.xml";

/// Null when the file is missing or broken; every text then shows its key.
std::shared_ptr<const StringTable> ReadTable(Locale locale)
{
    if (!Content::Exists(StringsFile))
        return nullptr;
    try
    {
        return std::make_shared<StringTable>(Content::ReadXml(StringsFile).root(), Localizer::NameOf(locale));
    }
    catch (const ContentError& error)
    {
        Log::Error("[Localizer] {}", error.what());
        return nullptr;
    }
}

/// The tag by which labels choose glyph shapes and line breaks.
const char* LanguageTag(Locale locale)
{
    switch (locale)
    {
    case Locale::EN_US:
        return "en";
    case Locale::ZH_CH:
        return "zh-cn";
    case Locale::ZH_TW:
        return "zh-tw";
    case Locale::JA:
        return "ja";
    // `KR` ends here, and so does `None`.
    default:
        return "ko";
    }
}

} // namespace

std::string L(std::string_view key)
{
    return Localizer::Instance().Localize(key);
}

Localizer& Localizer::Instance()
{
    return Process::Get<Localizer>();
}

std::string Localizer::NameOf(Locale locale)
{
    return std::string(Utility::EnumName(locale));
}

void Localizer::Initialize(Locale locale)
{
    if (locale == Locale::None)
        locale = SettingsLocale();
    _table = ReadTable(locale);
    if (!_table)
        return;

    _currentLocale = locale;
    // The lambda owns a share of the table, so neither `Clear` nor a later `Initialize` can free
    // it while the labels still hold the callback.
    Text::SetLanguage(LanguageTag(locale), [table = _table](std::string_view key) { return table->Find(key); });
    Utility::Log(Format("Loaded {0} strings (locale={1})", _table->entryCount(), NameOf(locale)));
}

void Localizer::ChangeLocale(Locale locale)
{
    // The new table has to be in place before the loop, because `Apply` fetches its text through
    // `L`.
    Initialize(locale);
    if (_canvasRoot)
        for (LocalizedText* text : _canvasRoot->GetAllInChildren<LocalizedText>())
            text->Apply();
}

void Localizer::SetCanvasRoot(Node* root)
{
    _canvasRoot = root;
}

void Localizer::Clear()
{
    _table = nullptr;
}

std::string Localizer::Localize(std::string_view key)
{
    if (key.empty())
        return {};
    // After `Clear` this loads the locale of the settings, which may differ from the one last
    // given to `ChangeLocale`.
    if (!_table)
        Initialize();
    std::optional<std::string> text = _table ? _table->Find(key) : std::nullopt;
    if (!text)
        Misses::Note(Misses::Kind::String, key);
    return text ? std::move(*text) : std::string(key);
}

std::string Localizer::FindKeyByText(std::string_view text) const
{
    if (std::string key = _table ? _table->FindKey(text) : ""; !key.empty())
        return key;
    // This table is built for the one call and dropped afterwards; the present table and locale
    // stay untouched.
    const auto korean = ReadTable(Locale::KR);
    return korean ? korean->FindKey(text) : "";
}

Locale Localizer::SettingsLocale() const
{
    const Locale stored = Utility::ToEnum(_settingsSource ? _settingsSource() : "", Locale::None);
    // A name that matches no locale has become `None`, which LOCALES does not hold, so it ends as
    // `KR`.
    return Utility::Contains(LOCALES, stored) ? stored : Locale::KR;
}

} // namespace ox
