// Runs the splash scene: it switches the lasting services on one by one, and after 13 s loads the intro or,
// once that has been seen, the main menu.
#pragma once

#include "core/loading/loading_bar.h"

class LoadTestScene : public LoadingBar {
public:
    // The services, hidden: the remote record, the timer and, where there is one, the shop.
    Ref<Object> serdata;
    Ref<Object> globaltimer;
    Ref<Object> shop;

private:
    void OnStart() override { StartRoutine(Launch()); }
    void OnUpdate() override { FillBar(); }
    Routine Launch();
};
