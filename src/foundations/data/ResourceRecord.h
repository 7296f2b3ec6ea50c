#pragma once

#include "engine/core/Xml.h"

#include <string>
#include <string_view>

namespace ox
{

/// What the records of every table have in common.
class ResourceRecord
{
public:
    virtual ~ResourceRecord() = default;

    int id = -1;

    /// In the present language. Main thread only, like every text and picture of a record.
    std::string name() const;

    /// Fills the record from its element.
    virtual void Init(XmlElement element);

protected:
    /// The text of a child element; without one, `prefix` followed by the record's id.
    std::string ChildOrNumbered(XmlElement element, std::string_view child, std::string_view prefix) const;

    std::string nameKey;
};

} // namespace ox
