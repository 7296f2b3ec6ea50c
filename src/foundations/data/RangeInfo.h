#pragma once

#include <string>
#include <utility>

namespace ox
{

class XmlElement;

/// A shape of cells on the board, and which of the units in it a search prefers.
struct RangeInfo
{
    enum class RangeType
    {
        None,
        Self,
        Sum,
        Rect,
        Line,
        Triangle,
    };
    enum class Strategy
    {
        Near,
        Far,
    };

    /// From the children <prefix>Type, <prefix>Sum, <prefix>X, <prefix>Y and <prefix>Strategy.
    static RangeInfo Parse(XmlElement element, const std::string& prefix, int absentSize, XmlElement inherit);

    RangeType type = RangeType::None;
    Strategy strategy = Strategy::Near;
    /// Cells to each side, of a `Rect` or a `Line`.
    int x = -1;
    int y = -1;
    /// The radius of a `Sum` in steps; the length of a `Line` or `Triangle`.
    int sum = -1;
    /// A splash lies around the caster instead of the target.
    bool fromSelf = false;

    /// Turns the shape by a quarter.
    RangeInfo& Rotate()
    {
        std::swap(x, y);
        return *this;
    }

    bool operator==(const RangeInfo&) const = default;
};

} // namespace ox
