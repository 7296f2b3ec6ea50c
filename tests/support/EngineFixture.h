#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "support/Driver.h"
#include "support/Simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

/// Fails the test for every logged error that was not announced, and for every announced one that never came.
class LoggedErrors
{
public:
    LoggedErrors();
    ~LoggedErrors();

    /// From now on, errors that contain this text are due.
    void ExpectError(std::string part);

private:
    struct Expectation
    {
        std::string part;
        bool met = false;
    };

    void Hear(std::string_view error);

    std::vector<Expectation> _expectations;
    Log::Listener _listener;
};

/// Builds and finds pieces of a scene.
class SceneSnippets
{
public:
    /// Adds the nodes that `xml` describes to the scene, and returns the last of them.
    Node& Build(std::string_view xml);
    /// The same on a fresh screen canvas, which it returns.
    Node& BuildOnCanvas(std::string_view xml);
    /// Adds colours, styles, templates and machines to the library.
    void Define(std::string_view xml);

    /// The first node of that name in the scene; throws when there is none.
    static Node& Find(std::string_view name);
    template <class T>
    static T& Find(std::string_view name)
    {
        return *Ref<T>(Find(name).Get<T>());
    }
};

/// A test inside a running engine.
class EngineFixture : public testing::Test, public LoggedErrors, public Simulation, public SceneSnippets
{
public:
    Driver player{[this] { Step(); }};
};

} // namespace ox
