// The assets that rules ask for by name.
#pragma once

#include "platform/storage/resources.h"

ResourceList GameResources();
