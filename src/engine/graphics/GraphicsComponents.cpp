/*
 * Ties the names used in scene files to component types, so it has to run before a scene that uses
 * them is built.
 */
#include "engine/graphics/GraphicsComponents.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Components.h"

namespace ox
{

void RegisterGraphicsComponents()
{
    // The string is the file's spelling, not always the type's: ParticleSystem goes by Particles.
    // Renaming one breaks files that use it.
    Components::RegisterWidget<Camera>("Camera");
    Components::RegisterWidget<Canvas>("Canvas");
    Components::RegisterWidget<Image>("Image");
    Components::RegisterWidget<ParticleSystem>("Particles");
    Components::RegisterWidget<SpriteRenderer>("Sprite");
    Components::RegisterWidget<Text>("Text");
    Components::Register<CanvasGroup>("CanvasGroup");
    Components::Register<Mask>("Mask");
    Components::Register<SafeArea>("SafeArea");
}

} // namespace ox
