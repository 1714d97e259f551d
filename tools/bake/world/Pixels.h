#pragma once

#include "bake/Bitmap.h"
#include "engine/base/Maths.h"

namespace Bake::World {

/// Channels run from 0 to 1 and are clamped.
inline void SetPixel(Bitmap& picture, int x, int y, Vec4 value)
{
    for (int channel = 0; channel < 4; ++channel)
        picture.Pixel(x, y)[channel] = uint8_t(RoundToInt(Clamp01(value[channel]) * 255));
}

} // namespace Bake::World
