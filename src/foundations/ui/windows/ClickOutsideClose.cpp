/*
 * Checks for a press outside the node on each update and fades the node's `CanvasGroup` out, which
 * `OnEnable` adds if needed.
 */
#include "foundations/ui/windows/ClickOutsideClose.h"

#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "foundations/common/Nodes.h"
#include "foundations/ui/windows/Fading.h"

namespace ox
{

void ClickOutsideClose::OnEnable()
{
    node().GetOrAdd<CanvasGroup>();
    // A fade left running would hide the node again.
    _tween.Kill();
}

void ClickOutsideClose::Update()
{
    if (Input::PointerWentDown() && !Utility::IsPointerOver(node()))
        _tween = Fading::Out(*node().Get<CanvasGroup>());
}

} // namespace ox
