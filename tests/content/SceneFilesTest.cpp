// The loader is strict, but it reads a file only when the game needs it. Here it reads them all.

#include "engine/platform/Content.h"
#include "engine/scene/Library.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "support/game/GameFixture.h"

#include <filesystem>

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

TEST_F(SceneFiles, EveryMachineCanBeRead)
{
    const std::vector<std::string> names = Library::Get().Names("Machine");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NO_THROW(Library::Get().FindMachine(name)) << name;
}

} // namespace
} // namespace ox
