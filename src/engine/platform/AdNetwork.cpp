/*
 * Keeps one network for each slot in a map that belongs to the process, and fills an empty slot at
 * its first Get. The placeholder network answers from tasks that first wait for a frame or for the
 * advert to close, so Connect and Show return before a listener is called.
 */
#include "engine/platform/AdNetwork.h"

#include "engine/core/Process.h"
#include "engine/core/Task.h"
#include "engine/platform/AdvertPlaceholder.h"

#include <map>
#include <set>

namespace ox
{
namespace
{
/// The desktop's network. It never runs out, and every advert is the placeholder.
class PlaceholderAdNetwork final : public AdNetwork, public Object
{
public:
    void Connect(const std::string&) override { FinishConnecting(); }
    bool IsConnected() const override { return _connected; }
    void Load(const std::string& placement) override { _loaded.insert(placement); }
    bool IsReady(const std::string& placement) const override { return _loaded.contains(placement); }
    void Show(const std::string& placement) override { Present(placement); }

private:
    Task<> FinishConnecting()
    {
        co_await Wait::NextFrame();
        // Two calls of Connect within a frame both get here, but only the first finds the flag
        // unset and notifies.
        if (!std::exchange(_connected, true) && listener.connected)
            listener.connected();
    }

    // Takes the placement by value, since the caller's string may be gone when the task resumes.
    Task<> Present(std::string placement)
    {
        AdResult result = AdResult::Failed;
        // Showing uses up the load, so a second Show without another Load reports Failed a frame
        // later.
        if (_loaded.erase(placement) > 0)
            result = co_await AdvertPlaceholder::Show(this);
        else
            co_await Wait::NextFrame();

        if (listener.closed)
            listener.closed(placement, result);
    }

    bool _connected = false;
    std::set<std::string> _loaded;
};

using Networks = std::map<AdNetwork::Slot, std::unique_ptr<AdNetwork>>;
} // namespace

AdNetwork& AdNetwork::Get(Slot slot)
{
    std::unique_ptr<AdNetwork>& network = Process::Get<Networks>()[slot];
    if (!network)
        network = std::make_unique<PlaceholderAdNetwork>();
    return *network;
}

void AdNetwork::Install(Slot slot, std::unique_ptr<AdNetwork> network)
{
    // Destroys the network that the slot held, so no reference from an earlier Get may still be in
    // use.
    Process::Get<Networks>()[slot] = std::move(network);
}
} // namespace ox
