/*
 * Lets the file name another rectangle; derived widgets call this Bind from theirs.
 */
#include "foundations/ui/layout/RectWidget.h"

#include "engine/scene/Binder.h"

namespace ox
{

void RectWidget::Bind(Binder& bind)
{
    bind.Optional("rectTransform", _rectTransform);
}

} // namespace ox
