// Text that is on its way. It is fetched on another thread, and its answer shows at the start of a later
// frame, so whoever waits for it looks once a frame.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

struct Download {
    bool done = false;
    std::string text;
    std::string failure;  // empty when it succeeded

    static Download Of(std::string text) { return {true, std::move(text)}; }
    static Download Failed(std::string why) { return {true, {}, std::move(why)}; }

    bool Succeeded() const { return done && failure.empty(); }
};

using DownloadPtr = std::shared_ptr<const Download>;

namespace downloads {

// `fetch` must touch nothing of the game, and must give up soon after a stop is requested.
DownloadPtr Begin(std::function<Download(std::stop_token)> fetch);

// Shows the answers that have come. The runtime calls it.
void Deliver();
// Blocks until each download is answered or a second old. Only for tools, whose frames run far ahead of the
// wall clock, and before the first scene.
void AwaitQuickAnswers();

}  // namespace downloads
