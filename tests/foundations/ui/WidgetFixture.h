#pragma once

#include "engine/core/Callback.h"
#include "foundations/FoundationsComponents.h"
#include "foundations/common/text/Localizer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm
{
inline void PrintTo(const vec2& v, std::ostream* out)
{
    *out << '(' << v.x << ", " << v.y << ')';
}
} // namespace glm

namespace ox
{

/// A running engine that knows the widgets, in English.
class WidgetFixture : public EngineFixture
{
protected:
    WidgetFixture()
    {
        RegisterFoundationsComponents();
        Localizer::Instance().Initialize(Localizer::Locale::EN_US);
    }

    /// Keeps every value that it is called with.
    template <class T>
    static Callback<T> RecordInto(std::vector<T>& values)
    {
        return {Owner::Process(), [&values](T value) { values.push_back(value); }};
    }

    static Callback<> CountInto(int& calls)
    {
        return {Owner::Process(), [&calls] { ++calls; }};
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace ox
