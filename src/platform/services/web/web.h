// The game's dealings with the world outside: links, the connectivity probe and the remote settings.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/services/web/download.h"

struct WebConfig {
    // Only the game itself opens a browser or probes the network; tools and tests never do.
    bool reachesOutside = false;
    // A file or an http(s) address; none when empty.
    std::string remoteSettings;
};

namespace Web {

inline constexpr size_t MostRemoteBytes = 64 * 1024;

// In the player's browser. Anything but an http(s) address is refused with a warning.
void OpenLink(const std::string& address);
// For whatever checks them.
Event<const std::string&>& OnLinkOpened();

// Succeeds when a public site answers.
DownloadPtr Probe();

// The remote record's text. Null when the game was given no source for it.
DownloadPtr FetchRemoteSettings();

}  // namespace Web

// The runtime's side.
namespace web_state {
void Set(WebConfig config);
}
