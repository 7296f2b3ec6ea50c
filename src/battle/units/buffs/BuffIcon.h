#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"

#include <string>

namespace ox
{

class BuffPanel;
class Image;

/// One icon of the strip over a unit.
class BuffIcon : public Component
{
public:
    enum class Entrance
    {
        None,
        /// As if it had just been dropped there.
        Pop,
        /// It only turns to its angle, a little later.
        Turn,
    };

    /// The kind of buff that it stands for.
    std::string type;
    Ref<Image> background;
    Ref<Image> backgroundFill;
    Ref<Image> iconImage;
    /// Fills round the clock as the buff's time runs out.
    Ref<Image> remainImage;
    /// The picture's tilt at rest, in degrees.
    float angle = 0;

    /// With `time` of `maxTime` seconds left, it has the panel remove it when they are up.
    void Set(BuffPanel& panel, std::string buffType, Picture icon, float time, float maxTime, Entrance effectType,
             float tilt);
    void Bind(Binder& bind) override;

private:
    void Enter(Entrance entrance);

    Tween _countdown;
};

} // namespace ox
