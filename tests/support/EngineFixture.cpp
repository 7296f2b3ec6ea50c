/*
 * Turns logged errors into test failures unless the test announced them, and builds scene and
 * library pieces from XML text. Errors are matched against the expectations as they are logged,
 * and an expectation still unmet at destruction fails the test.
 */
#include "support/EngineFixture.h"

#include "engine/core/Format.h"
#include "engine/core/Xml.h"
#include "engine/scene/Library.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <stdexcept>

namespace ox
{

LoggedErrors::LoggedErrors()
    : _listener([this](Log::Level level, std::string_view text) {
          if (level >= Log::Level::Error)
              Hear(text);
      })
{
    Log::SetSilent(true);
}

// EngineFixture lists this base before Simulation, so the engine is already gone here and errors
// from its shutdown have been heard.
LoggedErrors::~LoggedErrors()
{
    for (const Expectation& expectation : _expectations)
        EXPECT_TRUE(expectation.met) << "No error was logged with: " << expectation.part;
}

void LoggedErrors::ExpectError(std::string part)
{
    _expectations.push_back({std::move(part)});
}

void LoggedErrors::Hear(std::string_view error)
{
    bool wasExpected = false;
    // One error meets every expectation whose text it contains: with "node" and "no node" both
    // announced, a single "no node X" settles the two.
    for (Expectation& expectation : _expectations)
        if (error.find(expectation.part) != error.npos)
            wasExpected = expectation.met = true;
    EXPECT_TRUE(wasExpected) << "Logged error: " << error;
}

Node& SceneSnippets::Build(std::string_view xml)
{
    SceneBuilder::Build(Library::Get().ReadScene(XmlDocument::Parse(Format("<Scene>{0}</Scene>", xml), "test.xml")));
    // Relies on new nodes being appended to the root's children, so `xml` has to describe at least
    // one.
    return *Scene::root().children().back();
}

Node& SceneSnippets::BuildOnCanvas(std::string_view xml)
{
    return Build(Format(R"(<Canvas sortingOrder="100">{0}</Canvas>)", xml));
}

void SceneSnippets::Define(std::string_view xml)
{
    Library::Get().Add(XmlDocument::Parse(Format("<Library>{0}</Library>", xml), "test-library.xml"));
}

Node& SceneSnippets::Find(std::string_view name)
{
    Node* node = Scene::root().Find(name);
    if (!node)
        throw std::runtime_error(Format("The scene has no node {0}", name));
    return *node;
}

} // namespace ox
