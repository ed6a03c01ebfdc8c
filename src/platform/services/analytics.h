// Where analytics events go in. They are bare names, and none leaves the machine.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace Analytics {

void Send(const std::string& name);
// For whatever keeps or checks them.
Event<const std::string&>& OnSent();

}  // namespace Analytics
