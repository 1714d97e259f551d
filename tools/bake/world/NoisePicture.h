#pragma once

#include "bake/Bitmap.h"

namespace Bake::World {

/// The one repeating texture behind clouds, asphalt and waves: red is cloud density, green how well the cloud is lit,
/// blue a fine grain and alpha ripples.
Bitmap BuildNoisePicture();

} // namespace Bake::World
