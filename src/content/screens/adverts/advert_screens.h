// What the advert facade shows itself, whoever provides the adverts: the bar behind the top banner, the two
// backdrops and the countdown before a rewarded interstitial.
#pragma once

class AdsManagerWrapper;

void AddAdvertScreens(AdsManagerWrapper& ads);
