/*
 * Fetches the key's text anew at each `Apply`, so calling it again after a change of language
 * rewrites the label.
 */
#include "foundations/common/text/LocalizedText.h"

#include "engine/core/Format.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"

namespace ox
{

void LocalizedText::Apply()
{
    if (Text* target = node().Get<Text>())
        target->text = Format(format, L(key));
}

void LocalizedText::Bind(Binder& bind)
{
    bind.Field("key", key);
    bind.Field("format", format);
}

} // namespace ox
