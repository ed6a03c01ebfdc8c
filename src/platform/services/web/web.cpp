/*
 * Opens links, probes the network and fetches the remote settings, as the run's `WebConfig`
 * allows. The config is read at each call, so `web_state::Set` must come before the calls it is to
 * govern. Downloads go through `http::Get`, or through `ReadFile` on another thread when the
 * source is a path.
 */
#include "platform/services/web/web.h"

#include <fstream>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/services/web/http.h"

namespace {

constexpr const char* ProbedSite = "http://example.com/";
constexpr size_t MostProbeBytes = 1024 * 1024;

struct State {
    WebConfig config;
    Event<const std::string&> linkOpened;
};

Download ReadFile(const std::string& path) {
    // Opening a pipe could wait for ever.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return Download::Failed("there is no such file");
    std::ifstream file(path, std::ios::binary);
    if (!file) return Download::Failed("the file cannot be read");
    // One byte more than is allowed: a file of 65,536 bytes passes, and a longer one fills all
    // 65,537 and is refused without being read to its end.
    std::string text(Web::MostRemoteBytes + 1, '\0');
    text.resize(file.read(text.data(), std::ssize(text)).gcount());
    return text.size() > Web::MostRemoteBytes ? Download::Failed("the file is too long")
                                              : Download::Of(std::move(text));
}

}  // namespace

namespace Web {

void OpenLink(const std::string& address) {
    if (!http::IsAddress(address))
        return Log::Warning("\"{}\" is not a web address, and is not opened", address);
    // Where the outside is off limits no browser is tried, yet the event is still raised.
    if (PerRun<State>().config.reachesOutside && SDL_OpenURL(address.c_str()) != 0) {
        return Log::Warning("no browser could be opened for {}", address);
    }
    OnLinkOpened().Raise(address);
}

Event<const std::string&>& OnLinkOpened() { return PerRun<State>().linkOpened; }

DownloadPtr Probe() {
    if (PerRun<State>().config.reachesOutside) return http::Get(ProbedSite, MostProbeBytes);
    // Already done when returned, so there is no frame to wait for.
    return std::make_shared<Download>(Download::Failed("this program does not use the network"));
}

DownloadPtr FetchRemoteSettings() {
    const std::string& source = PerRun<State>().config.remoteSettings;
    if (source.empty()) return nullptr;
    if (http::IsAddress(source)) return http::Get(source, MostRemoteBytes);
    // `source` refers to the run's state, but the lambda holds a copy, so the thread never reads
    // that state.
    return downloads::Begin([source](std::stop_token) { return ReadFile(source); });
}

}  // namespace Web

void web_state::Set(WebConfig config) { PerRun<State>().config = std::move(config); }
