#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ox
{

class Node;
class StringTable;

/// The text of a string key in the present language; the key itself when the table lacks it. Main thread only.
std::string L(std::string_view key);

/// The texts of one language, from Datas/Strings.xml. It also translates the labels that scene files give a key, so
/// `Initialize` comes before the first scene is built.
class Localizer
{
public:
    enum class Locale
    {
        None,
        KR,
        EN_US,
        ZH_CH,
        ZH_TW,
        JA,
    };
    /// In the order of the language menus.
    static constexpr std::array LOCALES{Locale::KR, Locale::EN_US, Locale::ZH_CH, Locale::ZH_TW, Locale::JA};

    static Localizer& Instance();

    /// "EN_US": how settings, the string table and the server name a locale.
    static std::string NameOf(Locale locale);

    /// Tells where the locale name of the player's settings comes from. Without a source, or when it names none of
    /// the five, that locale is KR.
    void SetSettingsSource(std::function<std::string()> localeName) { _settingsSource = std::move(localeName); }

    /// Reads the table for a locale; `None` means that of the settings.
    void Initialize(Locale locale = Locale::None);
    /// Also rewrites the running `LocalizedText`s below the canvas root. It does not touch the settings.
    void ChangeLocale(Locale locale);
    void SetCanvasRoot(Node* root);
    void Clear();

    bool initialized() const { return _table != nullptr; }
    /// `None` until a table has been read.
    Locale currentLocale() const { return _currentLocale; }

    /// Reads the table first if none has been read. No other language ever stands in for a missing text.
    std::string Localize(std::string_view key);
    /// The first key that reads so in the present language, or else in Korean; empty when there is none.
    std::string FindKeyByText(std::string_view text) const;

private:
    Locale SettingsLocale() const;

    Locale _currentLocale = Locale::None;
    /// Shared with the labels, which compare against the old texts when the language changes.
    std::shared_ptr<const StringTable> _table;
    Ref<Node> _canvasRoot;
    std::function<std::string()> _settingsSource;
};

} // namespace ox
