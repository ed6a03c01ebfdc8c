/*
 * Passes the game's advert calls to one network and keeps a queue of answers for a later frame.
 * Both live in a per-run `AdvertService`. `Open` has to come first, because `Start`, `Load`,
 * `RegisterTestDevices` and `Network` dereference a pointer that is null until then.
 */
#include "platform/services/adverts/adverts.h"

#include <utility>

#include "platform/base/per_run.h"
#include "platform/services/adverts/house_network.h"

namespace {

class NoFillNetwork : public AdvertNetwork {
public:
    std::vector<AdapterStatus> Start() override { return {}; }
    void Load(const AdvertPtr& advert) override { advert->Report(Advert::News::Failed); }
    bool Show(const AdvertPtr&) override { return false; }
};

struct AdvertService {
    std::unique_ptr<AdvertNetwork> network;
    std::vector<std::function<void()>> answers;
    Event<const std::vector<AdapterStatus>&> started;
};

AdvertService& Service() { return PerRun<AdvertService>(); }

}  // namespace

namespace Adverts {

void Start() {
    // The network starts at once, in the capture; only the raising of `OnStarted` waits for
    // `DeliverAnswers`.
    advert_system::AnswerLater([adapters = Service().network->Start()] { OnStarted().Raise(adapters); });
}

Event<const std::vector<AdapterStatus>&>& OnStarted() { return Service().started; }

void RegisterTestDevices(const std::vector<std::string>& ids) { Service().network->RegisterTestDevices(ids); }

AdvertPtr Load(AdvertRequest request) {
    const auto advert = std::make_shared<Advert>(std::move(request));
    // The network may report before the caller holds the advert: `HouseNetwork` and
    // `NoFillNetwork` both do so within this call.
    Service().network->Load(advert);
    return advert;
}

}  // namespace Adverts

namespace advert_system {

void Open(AdvertProvider provider) {
    switch (provider) {
        case AdvertProvider::House: return Open(std::make_unique<HouseNetwork>());
        case AdvertProvider::None: return Open(std::make_unique<NoFillNetwork>());
    }
}

void Open(std::unique_ptr<AdvertNetwork> network) { Service().network = std::move(network); }

AdvertNetwork& Network() { return *Service().network; }

void AnswerLater(std::function<void()> answer) { Service().answers.push_back(std::move(answer)); }

void DeliverAnswers() {
    // The queue is emptied before the first answer runs. An answer that calls `AnswerLater` thus
    // adds to a fresh vector, which keeps this loop's iterators valid and leaves the new one for
    // the next delivery.
    for (const auto& answer : std::exchange(Service().answers, {})) answer();
}

}  // namespace advert_system
