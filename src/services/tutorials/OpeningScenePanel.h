#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

class Image;

/// Tells the game's story over the lobby, in six pictures.
class OpeningScenePanel : public Component
{
public:
    /// The pictures. Each has its caption below it in the tree.
    std::vector<Ref<Image>> scene;
    /// Over the pictures, for the fades between them.
    Ref<Image> black;

    /// Plays from the first picture, even while it is running.
    void Show();
    /// Gives the lobby back.
    void Hide();

    void Bind(Binder& bind) override;

private:
    void AppendPicture(const Sequence& show, std::size_t index);

    Tween _sequence;
};

} // namespace ox
