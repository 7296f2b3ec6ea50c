#pragma once

namespace ox
{

/// How a projectile flies. A record that names an unknown kind has `None`.
enum class ArrowType
{
    None,
    Bullet,
    Parabola,
    Homing,
};

} // namespace ox
