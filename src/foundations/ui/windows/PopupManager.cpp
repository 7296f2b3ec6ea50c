#include "foundations/ui/windows/PopupManager.h"

#include "engine/core/Process.h"

#include <algorithm>

namespace ox
{

PopupManager& PopupManager::Instance()
{
    return Process::Get<PopupManager>();
}

bool PopupManager::CanClose() const
{
    return std::ranges::any_of(_popups, [](const Ref<IClosable>& window) { return window != nullptr; });
}

void PopupManager::Close()
{
    std::erase(_popups, nullptr);
    if (_popups.empty())
        return;

    // It leaves the stack first: closing it may open another window, which must stay there.
    const Ref<IClosable> newest = _popups.back();
    _popups.pop_back();
    newest->Close();
}

} // namespace ox
