// Web requests, through libcurl.
#pragma once

#include <string_view>

#include "platform/services/web/download.h"

namespace http {

// Whether it is an http(s) address with a host, and nothing else.
bool IsAddress(std::string_view text);

// It fails on an error status, on more than `mostBytes`, and after ten seconds.
DownloadPtr Get(std::string address, size_t mostBytes);

}  // namespace http
