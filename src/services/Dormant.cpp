/*
 * Fills the row of one answer with its index and text, and hides the cost box when the cost is 0.
 */
#include "services/Dormant.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"

namespace ox
{

void NpcDialogueSelectionItem::Set(int idx, const DialogueSelection& selection)
{
    _idx = idx;
    content->text = selection.content;
    costBox->SetActive(selection.cost != 0);
    if (selection.cost != 0)
        costText->text = ToString(selection.cost);
}

} // namespace ox
