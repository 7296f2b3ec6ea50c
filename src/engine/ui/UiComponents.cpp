/*
 * Enters the engine's UI components in the Components registry under the names that files use. The
 * controls go through RegisterWidget, which also takes the name "Image", and the rest through
 * Register.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/Components.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace ox
{

void RegisterUiComponents()
{
    Components::RegisterWidget<Button>("Button", "Image");
    Components::RegisterWidget<Toggle>("Toggle", "Image");
    Components::RegisterWidget<Slider>("Slider", "Image");
    Components::RegisterWidget<Dropdown>("Dropdown", "Image");
    Components::RegisterWidget<InputField>("InputField", "Image");

    Components::Register<ScrollRect>("ScrollRect");
    Components::Register<Scrollbar>("Scrollbar");
    // Row, Column and Grid differ from their class names, so look for these words in files.
    Components::Register<HorizontalLayoutGroup>("Row");
    Components::Register<VerticalLayoutGroup>("Column");
    Components::Register<GridLayoutGroup>("Grid");
    Components::Register<ContentSizeFitter>("ContentSizeFitter");
    Components::Register<IgnoreLayout>("IgnoreLayout");
}

} // namespace ox
