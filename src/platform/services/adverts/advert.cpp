/*
 * Moves an advert through its states as it is shown or destroyed and as the network's news
 * arrives.
 */
#include "platform/services/adverts/advert.h"

#include "platform/services/adverts/adverts.h"

bool Advert::Show() {
    if (!IsLoaded() || !advert_system::Network().Show(shared_from_this())) return false;
    state = State::Showing;
    return true;
}

void Advert::Destroy() {
    state = State::Ended;
    OnDestroyed.Raise();
}

void Advert::Report(News news) {
    // The shared pointer keeps the advert alive until its news is heard, even if the game lets go
    // of it.
    advert_system::AnswerLater([advert = shared_from_this(), news] { advert->Hear(news); });
}

void Advert::Hear(News news) {
    // News reported before `Destroy` may arrive after it, and is dropped here.
    if (state == State::Ended) return;
    switch (news) {
        case News::Loaded: state = State::Loaded; return OnLoaded.Raise();
        case News::Failed: state = State::Ended; return OnFailed.Raise();
        case News::Rewarded: return OnRewarded.Raise();
        case News::Closed: state = State::Loaded; return OnClosed.Raise();
    }
}
