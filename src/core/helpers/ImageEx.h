#pragma once

#include "engine/canvas/Image.h"

namespace ImageEx {

Image& SetColorAlpha(Ref<Image> image, float alpha);
/// Fills the image by value / max, limited to 0..1; empty when max is 0.
Image& SetFillAmount(Ref<Image> image, double value, double max);

/// The mean of all pixels; white for no texture.
Color GetAverageColor(const Texture* texture);
/// The mean of the pixels that can be seen; white when there are none.
Color GetAverageColor(const Sprite* sprite);

} // namespace ImageEx
