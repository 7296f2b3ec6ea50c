/*
 * Turns a bare name into a path below the folder of its kind and looks it up there, keeping no
 * record of its own.
 */
#include "foundations/common/SimpleAssetDB.h"

#include "engine/core/Format.h"
#include "engine/platform/Content.h"

namespace ox::SimpleAssetDB
{

Picture GetSprite(std::string_view name)
{
    return Picture::Find(std::string("Sprites/").append(name));
}

Picture GetMapObjectSprite(std::string_view name)
{
    return Picture::Find(std::string("MapObjects/").append(name));
}

Prefab GetCharacter(std::string_view name)
{
    return Prefab::Find(std::string("Characters/").append(name));
}

Prefab GetPrefab(std::string_view name)
{
    return Prefab::Find(std::string("Prefabs/").append(name));
}

std::string GetAudioClip(std::string_view name)
{
    // The caller gets the name back and not the path, so the file is checked here to make a
    // missing sound come out empty.
    return Content::Exists(Format("Audio/Sounds/{0}.ogg", name)) ? std::string(name) : std::string();
}

} // namespace ox::SimpleAssetDB
