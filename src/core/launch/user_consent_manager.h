// Runs the first scene: it wipes an older version's settings, asks once for consent to adverts, starts the
// advert network and leads on. Accepting goes by the splash; declining goes straight to the intro, and so has
// to switch the lasting services on itself.
#pragma once

#include <string>

#include "platform/scene/component.h"

class UserConsentManager : public Component {
public:
    // From accepting until the splash starts to load.
    static constexpr float SplashDelay = 5;

    Ref<Object> TermsPanel;
    // A loader.
    Ref<Object> loading;
    // Of that loader, after declining.
    float LoadingTime = 3;

    // The services, hidden: the remote record, the timer and, where there is one, the shop.
    Ref<Object> FireBaseData;
    Ref<Object> GlobalTimerCanves;
    Ref<Object> ShopKv;

    void OnClickYes();
    void OnClickNo();
    void MoreGames(const std::string& link);

    // Arms the app-open advert for returns from the background, if the remote record wants that.
    static void SetBackgroundAppOpenLoad();

private:
    void OnCreate() override;
    void OnStart() override;

    void GoToSplash();
    void LoadSplash();
    void StartRemoteRecord();
    void StartTimerAndShop();
    void ShowAppOpen();
};
