#pragma once

#include "engine/platform/Http.h"

#include <curl/curl.h>

namespace ox
{
/// One request on the wire, as part of a curl multi handle that must outlive it.
class HttpTransfer
{
public:
    /// Why the request must not be sent; none when it is sound.
    static std::optional<std::string> FindFault(const HttpRequest& request);

    HttpTransfer(CURLM* multi, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* handle() const { return _handle; }
    /// The response, once curl has reported the end of the transfer.
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t ReceiveHeader(char* bytes, std::size_t size, std::size_t count, void* self);

    void SetTarget(const HttpRequest& request);
    void SetMessage(const HttpRequest& request);

    CURLM* _multi;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    std::size_t _maxAnswerBytes;
    std::string _answer;
    std::vector<std::pair<std::string, std::string>> _answerHeaders;
};
} // namespace ox
