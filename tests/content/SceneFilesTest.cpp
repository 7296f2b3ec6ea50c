// The loader is strict, but it reads a file only when the game needs it. Here it reads them all.

#include "engine/core/Format.h"
#include "engine/core/Xml.h"
#include "engine/platform/Content.h"
#include "engine/scene/Library.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "support/game/GameFixture.h"

#include <filesystem>
#include <map>

namespace ox
{
namespace
{

using SceneFiles = GameFixture;

/// Those that need no place in a scene: no file has a <Use> of them.
std::vector<std::string> FreeTemplates()
{
    std::string files;
    for (const char* folder : {"Scenes", "Library"})
        for (const std::string& file : Content::List(folder, ".xml"))
            files += Content::Read(file);

    std::vector<std::string> names = Prefab::AllNames();
    std::erase_if(names, [&](const auto& name) { return files.find("template=\"" + name + '"') != std::string::npos; });
    return names;
}

TEST_F(SceneFiles, EverySceneLoads)
{
    LogIn();
    const std::vector<std::string> files = Content::List("Scenes", ".xml");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
    {
        const std::string name = std::filesystem::path(file).stem();
        LoadScene(name);
        EXPECT_EQ(Scene::name(), name);
    }
}

TEST_F(SceneFiles, EveryTemplateIsUsedByAnotherOrCanBeMadeAlone)
{
    // Below an inactive node everything is built and bound, and nothing runs.
    Node& shelf = Node::Create("Shelf");
    shelf.SetActive(false);
    const std::vector<std::string> names = FreeTemplates();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NO_THROW(Prefab::Find(name).Instantiate(&shelf)) << name;
}

/// Where a button stands across its row: by the side it is anchored to, then by its offset.
float RowPlace(XmlElement button)
{
    const std::string_view anchor = button.Attribute("anchor").value_or("");
    const std::vector<std::string> at = SplitWords(button.Attribute("at").value_or("0 0"));
    const float side = anchor.ends_with("left") ? -1000.0f : anchor.ends_with("right") ? 1000.0f : 0.0f;
    return side + (at.empty() ? 0 : ParseFloat(at[0]).value_or(0));
}

/// The pairs of answers below an element, each checked for its order.
int ExpectTheAnswerOnTheLeft(XmlElement parent)
{
    static const std::map<std::string_view, std::string_view> wayBackFrom{
        {"Confirm", "Cancel"}, {"Yes", "No"}, {"GiveUp", "Continue"}, {"Accept", "Decline"}};
    std::map<std::string_view, XmlElement> buttons;
    int pairs = 0;
    for (const XmlElement child : parent.children())
    {
        buttons[child.Attribute("name").value_or("")] = child;
        pairs += ExpectTheAnswerOnTheLeft(child);
    }
    for (const auto& [answer, wayBack] : wayBackFrom)
        if (buttons.contains(answer) && buttons.contains(wayBack))
        {
            ++pairs;
            EXPECT_LT(RowPlace(buttons[answer]), RowPlace(buttons[wayBack]))
                << buttons[answer].file() << ':' << buttons[answer].line() << ": " << answer;
        }
    return pairs;
}

// A window that asks has what it asks for on the left and the way back on the right, as the rename window has it,
// so that a hand that has learned one window does not take the other answer in the next.
TEST_F(SceneFiles, WindowsThatAskPutTheAnswerOnTheLeft)
{
    int pairs = 0;
    for (const std::string& file : Content::List("Library", ".xml"))
        pairs += ExpectTheAnswerOnTheLeft(Content::ReadXml(file).root());
    EXPECT_GE(pairs, 6);
}

TEST_F(SceneFiles, EveryMachineCanBeRead)
{
    const std::vector<std::string> names = Library::Get().Names("Machine");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NO_THROW(Library::Get().FindMachine(name)) << name;
}

} // namespace
} // namespace ox
