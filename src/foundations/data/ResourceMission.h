#pragma once

#include "foundations/data/ResourceBase.h"

namespace ox
{

/// A mission. The server keeps the player's progress on it.
class ResourceMission : public ResourceBase<ResourceMission>
{
public:
    static constexpr std::string_view FileName = "Missions";
    static constexpr std::string_view Tag = "Mission";

    enum class Type
    {
        Daily,
        Normal,
        Challenge,
        Unit,
    };

    /// A kind with its number, such as ("ClearTheme", 3) or ("Gold", 500). An absent one is ("", 0).
    struct TypedValue
    {
        std::string type;
        int value = 0;

        bool operator==(const TypedValue&) const = default;
    };
    using Condition = TypedValue;
    using Reward = TypedValue;

    Type type{};
    Condition startCondition;
    Condition showCondition;
    /// What completes it; the value is the goal.
    Condition condition;
    std::vector<Reward> rewards;
    int theme = -1;
    int difficulty = 1;

    std::string GetDesc() const;

    void Init(XmlElement element) override;

private:
    void ReadDescription(XmlElement element);

    std::string _descFormatKey;
    /// The string keys that fill "{0}", "{1}", ...
    std::vector<std::string> _descArgs;
};

} // namespace ox
