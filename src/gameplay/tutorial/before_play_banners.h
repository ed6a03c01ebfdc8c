// The banners while the yard is paused or left for the city: the smart banner only when the remote record
// asks for it before play, and the medium rectangle at the bottom left when it is switched on.
#pragma once

void ApplyBeforePlayBanners();
