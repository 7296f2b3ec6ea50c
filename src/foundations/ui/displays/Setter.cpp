/*
 * Fills the numbered labels and images of a node. Both setters look the number up, change what
 * they find and hand it back, so the caller can tell from null that nothing was set.
 */
#include "foundations/ui/displays/Setter.h"

#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Rects.h"

namespace ox
{

Text* Setter::SetText(int index, std::string text)
{
    Text* label = Utility::At(texts, index).Get();
    if (label)
        label->text = std::move(text);
    return label;
}

Image* Setter::SetImage(int index, Picture image, bool makeOriginSize)
{
    Image* target = Utility::At(images, index).Get();
    if (!target)
        return nullptr;

    // The picture goes in before the resize, which takes its size from it.
    target->sprite = image;
    if (makeOriginSize)
        Utility::MakeOriginSize(*target);
    return target;
}

void Setter::Bind(Binder& bind)
{
    bind.Field("texts", texts);
    bind.Field("images", images);
    bind.Field("gameObjects", gameObjects);
    bind.Handler("Hide", &Setter::Hide);
}

} // namespace ox
