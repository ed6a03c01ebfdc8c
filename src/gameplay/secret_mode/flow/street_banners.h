// Which banners show as the secret mode is paused or left: the top one as the remote record says, and the
// medium rectangle in its stead when the record asks for that.
#pragma once

namespace secret_mode {

void ApplyStreetBannerRule();

}  // namespace secret_mode
