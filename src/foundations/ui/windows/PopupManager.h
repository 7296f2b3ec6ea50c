#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace ox
{

/// A window that answers the back key. It calls `PopupManager::Instance().Add(this)` each time it is shown.
class IClosable
{
public:
    virtual void Close() = 0;

protected:
    ~IClosable() = default;
};

/// The back-key stack: the windows that were opened, newest last. A window that closes by its own button stays on it.
class PopupManager
{
public:
    static PopupManager& Instance();

    void Add(Ref<IClosable> window) { _popups.push_back(window); }
    /// Whether any window on the stack still exists.
    bool CanClose() const;
    /// Takes the newest window that still exists off the stack and closes it.
    void Close();

private:
    std::vector<Ref<IClosable>> _popups;
};

} // namespace ox
