/*
 * Judges a name while it is typed and shows it together with the chosen title. Typing and
 * reloading the titles both end in `OnNameChange`, which rewrites the previews and sets
 * `inputCondition` from `state()`. The state is computed anew from the input and the dropdown each
 * time, so no stored verdict has to be kept in step.
 */
#include "account/login/NameField.h"

#include "account/player/PlayerData.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "foundations/common/text/BadwordFilter.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/Names.h"
#include "foundations/ui/displays/Conditional.h"

namespace ox
{
namespace
{

constexpr int MaxTitleCount = 9;

bool IsAllowed(std::string_view name)
{
    return !BadwordFilter::Contains(name) && Utility::CheckName(name);
}

} // namespace

void NameField::Clear()
{
    input->characterLimit = MAX_NAME_LENGTH;
    input->SetText("");
    // No notification is needed, as `ReloadTitles` refreshes the previews and the state at its
    // end.
    dropDown->SetValueWithoutNotify(0);
    ReloadTitles();
}

void NameField::ReloadTitles()
{
    std::vector<std::string> titles;
    // A number whose lookup is empty or only echoes the key has no title in this language.
    // `postfix()` derives the number from the row, so the two agree only while titles are numbered
    // from 1 without gaps.
    for (int number = 1; number <= MaxTitleCount; ++number)
        if (const std::string key = Format(titleKey, number), title = L(key); !title.empty() && title != key)
            titles.push_back(title);

    dropDown->SetOptions(std::move(titles));
    localeConditional->SetValue(Localizer::Instance().currentLocale() == Localizer::Locale::KR ? 1 : 0);
    OnNameChange();
}

const std::string& NameField::name() const
{
    return input->text();
}

int NameField::postfix() const
{
    return dropDown->value() + 1;
}

NameField::State NameField::state() const
{
    // Whatever is wrong with the name alone is still wrong once its title follows. So is a title that is wrong by
    // itself, even before a name is typed.
    if (screensText && (!IsAllowed(name()) || !IsAllowed(titledName())))
        return State::Invalid;
    if (name().empty())
        return State::Empty;
    // Counted in UTF-16 units, not bytes: three Hangul syllables count as 3, though they take 9
    // bytes in UTF-8.
    return Utf16Length(name()) <= MAX_NAME_LENGTH ? State::Valid : State::Invalid;
}

std::string NameField::titledName() const
{
    return TitledName(name(), titleKey, postfix());
}

void NameField::OnNameChange()
{
    const std::string preview = name().empty() ? "" : titledName();
    for (const Ref<Text>& label : previews)
        label->text = Text::Literal(preview);
    // Passed as 0 for `Empty`, 1 for `Valid` and 2 for `Invalid`, so reordering the enum would
    // change what the template shows.
    inputCondition->SetValue(static_cast<int>(state()));
}

void NameField::Bind(Binder& bind)
{
    bind.Field("titleKey", titleKey);
    bind.Field("input", input);
    bind.Field("dropDown", dropDown);
    bind.Field("inputCondition", inputCondition);
    bind.Field("localeConditional", localeConditional);
    bind.Field("previews", previews);
    bind.Field("screensText", screensText);
    bind.Handler("OnNameChange", &NameField::OnNameChange);
    bind.Handler("OnNameChangeEnd", &NameField::OnNameChange);
}

} // namespace ox
