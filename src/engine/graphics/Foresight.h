#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace ox
{

class Node;

/// Makes ready, in the time that frames leave over, what the scene does not show yet: its hidden windows and what lies
/// beyond the view, so that each shows within a frame the first time. Texts are laid out here; pictures and texts are
/// rasterised by the workers and kept in the bitmap cache, scenery only roughly, as out of sight. One node at a time.
namespace Foresight
{

/// To be called once a frame is shown, with how long it took.
void Step(std::chrono::steady_clock::duration frameTime);

/// For a scene that loads in so many seconds: has the workers rasterise, sharp, what the nodes below `top` will show
/// through a world camera with `scale` screen points to a unit, as its first frame will ask for it. `top` may be
/// inactive. The bitmap cache keeps what it makes as if in use until then, and forgets it like any other after.
void PrepareComing(const Node& top, float scale, float seconds);

/// The same for the scene of that name as a whole: builds its nodes, or the uppermost ones that `roots` names, without
/// running any of them, and has the workers rasterise what its first frame will show, its world through its camera and
/// its screen canvases over the screen. Texts are laid out here, so their fonts are read too.
void PrepareScene(const std::string& name, float seconds, std::span<const std::string_view> roots = {});

} // namespace Foresight

} // namespace ox
