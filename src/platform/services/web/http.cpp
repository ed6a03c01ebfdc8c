/*
 * Checks web addresses and fetches them with libcurl on a download thread. `Get` queues a `Fetch`,
 * which configures a request, drives it in `Perform` and turns the outcome into a `Download`.
 * `Receive` gathers the text on the way and cuts off an answer that grows too long.
 */
#include "platform/services/web/http.h"

#include <curl/curl.h>
#include <strings.h>

namespace http {
namespace {

constexpr std::string_view Schemes[] = {"http://", "https://"};
constexpr long TimeOutSeconds = 10;
constexpr long MostRedirects = 3;
constexpr int StopCheckMs = 20;

struct Body {
    size_t mostBytes;
    std::string text;
};

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // With a limit of 65,536 and 65,000 bytes held, a piece of 536 is taken and one of 537 ends
    // the transfer with `CURLE_WRITE_ERROR`, which `Fetch` reports as too long.
    if (body.text.size() + count > body.mostBytes) return CURL_WRITEFUNC_ERROR;
    body.text.append(bytes, count);
    return count;
}

void Configure(CURL* request, const std::string& address, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    // Also for redirects, which could otherwise name a local file.
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, MostRedirects);
    // Without this a status of 400 or above would count as success, with the error page as its
    // text.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, TimeOutSeconds);
    // Keeps libcurl from using signals for time-outs, which do not go with requests on several
    // threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Or quitting would wait for a name server that does not answer.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this pointer, so `body` must outlive the transfer.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

// In short waits rather than in one call, so that it can be stopped.
CURLcode Perform(CURL* request, std::stop_token stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> batch(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(batch.get(), request);
    int left = 0;
    while (curl_multi_perform(batch.get(), &left) == CURLM_OK && left > 0 && !stop.stop_requested()) {
        // Returns early when there is traffic; otherwise a stop is noticed after about 20 ms.
        curl_multi_poll(batch.get(), nullptr, 0, StopCheckMs, nullptr);
    }
    const CURLMsg* end = curl_multi_info_read(batch.get(), &left);
    // A stopped transfer has left no message, so it counts as aborted. The result is copied here
    // because removing the handle invalidates `end`.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(batch.get(), request);
    return result;
}

Download Fetch(const std::string& address, size_t mostBytes, std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    Body body{mostBytes};
    Configure(request.get(), address, body);
    const CURLcode result = Perform(request.get(), stop);
    if (result == CURLE_OK) return Download::Of(std::move(body.text));
    return Download::Failed(result == CURLE_WRITE_ERROR ? "the answer is too long"
                                                        : curl_easy_strerror(result));
}

}  // namespace

bool IsAddress(std::string_view text) {
    // `unsigned char` matters: as negative values, UTF-8 bytes would pass for control characters.
    if (std::ranges::any_of(text, [](unsigned char letter) { return letter <= ' '; })) return false;
    return std::ranges::any_of(Schemes, [&](std::string_view scheme) {
        const bool hasHost =
            text.size() > scheme.size() && text.find_first_of("/?#", scheme.size()) != scheme.size();
        return hasHost && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
    });
}

DownloadPtr Get(std::string address, size_t mostBytes) {
    // Captures copies, as the caller's arguments are gone by the time the thread runs.
    return downloads::Begin([=](std::stop_token stop) { return Fetch(address, mostBytes, stop); });
}

}  // namespace http
