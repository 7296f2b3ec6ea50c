#include "engine/platform/Http.h"

#include "engine/core/Process.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpTransfer.h"
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cctype>

namespace ox
{
std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    const auto sameName = [name](const auto& header) {
        return std::ranges::equal(header.first, name,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    const auto found = std::ranges::find_if(headers, sameName);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}
} // namespace ox

namespace ox::Http
{
namespace
{
struct Pending : HttpExchange
{
    std::int64_t frame = Time::frameCount();
    double realTime = Time::realTime();
    /// Present while the request is on the wire.
    std::optional<HttpTransfer> transfer;
    bool handedOver = false;
};

class Client
{
public:
    ~Client()
    {
        for (const auto& pending : _queue)
            pending->transfer.reset();
        curl_multi_cleanup(_multi);
    }

    std::shared_ptr<const Pending> Add(HttpRequest request)
    {
        const auto pending = _queue.emplace_back(std::make_shared<Pending>());
        pending->request = std::move(request);
        return pending;
    }

    void Poll()
    {
        if (_queue.empty())
            return;
        for (const auto& pending : std::vector(_queue))
            if (pending->frame < Time::frameCount())
                Start(*pending);
        Pump();

        for (const auto& pending : _queue)
            HandOverIfDue(*pending);
        std::erase_if(_queue, [](const auto& pending) { return pending->handedOver; });
    }

    void Settle()
    {
        constexpr int LongestSleepMilliseconds = 100;
        for (const auto& pending : std::vector(_queue))
        {
            Start(*pending);
            for (Pump(); !pending->response; Pump())
                curl_multi_poll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
    }

    int pendingCount() const { return static_cast<int>(_queue.size()); }

    Interceptor interceptor;

private:
    /// Does nothing for a request that was started before. One that may change what the server holds leaves only once
    /// the preferences are on disk as the frames before it left them, so that a kill at any moment after finds the
    /// game's side of it there, such as the report of the run that it ends.
    void Start(Pending& pending)
    {
        if (pending.transfer || pending.response)
            return;
        if (pending.request.method != "GET")
            Preferences::Flush();
        Notify(interceptor.beforeSend, pending);

        if (pending.response)
            Answer(pending, *pending.response);
        else if (const auto fault = HttpTransfer::FindFault(pending.request))
            Answer(pending, {.error = *fault});
        else
            pending.transfer.emplace(_multi, pending.request);
    }

    /// An answer that is held back past the deadline is lost to the one who waits, as on a slow wire.
    static void HandOverIfDue(Pending& pending)
    {
        const float deadline = pending.request.deadlineSeconds;
        const bool heldTooLong = deadline > 0 && pending.delaySeconds > deadline;
        const float heldSeconds = heldTooLong ? deadline : pending.delaySeconds;
        if (!pending.response || pending.frame >= Time::frameCount() ||
            Time::realTime() < pending.realTime + heldSeconds)
            return;
        if (heldTooLong)
            pending.response = HttpResponse{.error = TookTooLong};
        pending.handedOver = true;
    }

    void Pump()
    {
        int remaining = 0;
        curl_multi_perform(_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining))
        {
            const auto ended = std::ranges::find_if(_queue, [&](const auto& pending) {
                return pending->transfer && pending->transfer->handle() == message->easy_handle;
            });
            Answer(**ended, (*ended)->transfer->Finish(message->data.result));
        }
    }

    void Answer(Pending& pending, HttpResponse response)
    {
        pending.transfer.reset();
        pending.response = std::move(response);
        Notify(interceptor.afterAnswer, pending);
    }

    static void Notify(const std::function<void(HttpExchange&)>& hook, HttpExchange& exchange)
    {
        if (hook)
            hook(exchange);
    }

    CURLM* _multi = curl_multi_init();
    /// In the order of sending.
    std::vector<std::shared_ptr<Pending>> _queue;
};
} // namespace

Task<HttpResponse> Send(Owner, HttpRequest request)
{
    const auto pending = Process::Get<Client>().Add(std::move(request));
    co_await Wait::Until([&] { return pending->handedOver; });
    co_return *pending->response;
}

void Poll()
{
    Process::Get<Client>().Poll();
}

void Settle()
{
    Process::Get<Client>().Settle();
}

int pendingCount()
{
    return Process::Get<Client>().pendingCount();
}

void Intercept(Interceptor interceptor)
{
    Process::Get<Client>().interceptor = std::move(interceptor);
}
} // namespace ox::Http
