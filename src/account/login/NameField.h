#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ox
{

class ConditionalGroup;
class ConditionalRoot;
class Dropdown;
class InputField;
class Text;

/// Where the player names their king or their fortrel and, in Korean, picks its title. It judges the name as it is
/// typed. The template "NameField" lays it out.
class NameField : public Component
{
public:
    enum class State
    {
        Empty,
        Valid,
        Invalid,
    };

    /// The string key of the titles, with "{0}" for their number.
    std::string titleKey;
    Ref<InputField> input;
    Ref<Dropdown> dropDown;
    /// Takes the `State`.
    Ref<ConditionalRoot> inputCondition;
    /// Takes 1 while titles are shown, and 0 otherwise.
    Ref<ConditionalGroup> localeConditional;
    /// Each shows the name with its title.
    std::vector<Ref<Text>> previews;
    /// Whether the name must hold no banned word and only allowed characters. Renaming leaves both to the server.
    bool screensText = true;

    /// Empties the name and picks the first title.
    void Clear();
    /// Lists the titles of the present language.
    void ReloadTitles();

    const std::string& name() const;
    /// Counted from 1. There is one in every language, shown or not.
    int postfix() const;
    State state() const;

    void Bind(Binder& bind) override;

private:
    std::string titledName() const;
    void OnNameChange();
};

} // namespace ox
