// The loading screens' painted backdrop: rows of buildings that slide past a setting sun, in real time.
#pragma once

#include "platform/ui/image.h"

// Fills its parent. Answers with the sky, which is opaque.
Image& AddSunsetCity(Object& parent);
