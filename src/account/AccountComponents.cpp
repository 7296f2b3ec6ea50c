/*
 * Ties the names that scene files use to the component classes of this layer.
 */
#include "account/AccountComponents.h"

#include "account/Price.h"
#include "account/login/DeepLinkManager.h"
#include "account/login/NameField.h"
#include "account/login/Scene_Login.h"
#include "account/login/Scene_Logo.h"
#include "engine/scene/Components.h"
#include "engine/scene/Scene.h"

namespace ox
{

void RegisterAccountComponents()
{
    Components::Register<Scene_Logo>("Scene_Logo");
    Components::Register<Scene_Login>("Scene_Login");
    // The herald is filed under the scene's name, not the component's, and prepares the first view
    // of the login scene.
    Scene::SetHerald(SceneName::Login, &Scene_Login::ForeseeFirstView);
    Components::Register<DeepLinkManager>("DeepLinkManager");
    Components::Register<NameField>("NameField");
    Components::Register<Price>("Price");
}

} // namespace ox
