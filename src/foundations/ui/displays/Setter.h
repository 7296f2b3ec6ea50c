#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

#include <string>
#include <vector>

namespace ox
{

/// The labels and images of a row or card, by number.
class Setter : public Component
{
public:
    std::vector<Ref<Text>> texts;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Node>> gameObjects;

    /// Each returns what it has set, or null when there is nothing of that number.
    Text* SetText(int index, std::string text);
    Image* SetImage(int index, Picture image, bool makeOriginSize = false);
    void Hide() { SetActive(false); }

    void Bind(Binder& bind) override;
};

} // namespace ox
