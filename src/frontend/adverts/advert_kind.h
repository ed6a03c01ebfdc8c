// What the five kinds of advert share: a list of ad units, tried in order until one fills. Only the facade
// calls them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/adverts/advert.h"

class AdvertKind : public Component {
public:
    AdvertPtr AdView;
    std::vector<std::string> AdUnitID;
    int AdCount = 0;
    // From the start of a load until every unit has failed, or the advert has been used.
    bool AdLoading = false;
    // The facade loads it as soon as the network has started.
    bool Active = false;

    void LoadAd();

protected:
    // For the advert log. The unit's index follows the first two; an empty one is not written.
    struct LogLines {
        std::string loading;
        std::string loaded;
        std::string failed;
    };

    AdvertKind(AdvertFormat format, LogLines lines) : format(format), lines(std::move(lines)) {}

    static void Log(const std::string& line);

    bool HoldsLoadedAd() const { return AdView && AdView->IsLoaded(); }
    // When there is none, and none on its way, it also starts a load.
    bool HoldsAdOrLoads();
    void LoadFromFirstUnit();
    void DropAd();

    virtual AdvertRequest RequestFor(const std::string& unit) const { return {format, unit}; }
    virtual void AfterLoad() {}
    virtual void AfterLastFailure() {}
    virtual void AfterClose() {}

private:
    void Loaded();
    void Failed();
    void LogWithUnit(const std::string& line) const;

    AdvertFormat format;
    LogLines lines;
};
