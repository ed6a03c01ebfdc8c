// Which banners show when play is paused, restarted or left.
#pragma once

void ApplyBannerRule();
