#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ox
{
enum class AdResult
{
    /// Watched to the end: the reward is earned.
    Finished,
    Skipped,
    Failed
};

/// One rewarded-video network. An advert is named by its placement, which some networks call an ad unit.
class AdNetwork
{
public:
    /// Notifications arrive on the main thread, never inside the call that caused them. Any may be left empty.
    /// The network lasts as long as the process, so whatever listens must too.
    struct Listener
    {
        std::function<void()> connected;
        std::function<void(const std::string& placement, const std::string& error)> loadFailed;
        /// Ends every Show, once.
        std::function<void(const std::string& placement, AdResult result)> closed;
    };

    enum class Slot
    {
        First,
        Second,
        Third
    };

    /// The process's network in that slot. Unless another was installed, it shows the AdvertPlaceholder.
    static AdNetwork& Get(Slot slot);
    /// Puts another network into a slot, before its first use.
    static void Install(Slot slot, std::unique_ptr<AdNetwork> network);

    virtual ~AdNetwork() = default;

    /// Starts the network with the maker's account id. Harmless when it is already connected.
    virtual void Connect(const std::string& accountId) = 0;
    virtual bool IsConnected() const = 0;
    /// Starts fetching an advert. Showing it uses it up.
    virtual void Load(const std::string& placement) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;

    Listener listener;
};
} // namespace ox
