// The advert service, for the game's advert facade and its kinds. Every answer arrives on the main loop, at
// the start of a later frame.
#pragma once

#include <functional>

#include "platform/services/adverts/advert_network.h"
#include "platform/services/adverts/advert_provider.h"

namespace Adverts {

void Start();
Event<const std::vector<AdapterStatus>&>& OnStarted();
void RegisterTestDevices(const std::vector<std::string>& ids);

AdvertPtr Load(AdvertRequest request);

}  // namespace Adverts

// The side of the runtime, the adverts themselves and tests.
namespace advert_system {

void Open(AdvertProvider provider);
void Open(std::unique_ptr<AdvertNetwork> network);
AdvertNetwork& Network();

void AnswerLater(std::function<void()> answer);
// First thing in a frame, so that no answer comes in the frame that asked.
void DeliverAnswers();

}  // namespace advert_system
