/*
 * Sets the alpha or fill of an image and averages the pixels of a texture. Both GetAverageColor
 * overloads go through AverageAbove and differ in the alpha that a pixel must exceed to count.
 */
#include "core/helpers/ImageEx.h"

namespace ImageEx {
namespace {

Color AverageAbove(const Texture* texture, double alphaThreshold)
{
    const std::vector<std::uint8_t> rgba = texture ? texture->Read().rgba : std::vector<std::uint8_t>{};
    glm::dvec4 sum{0};
    double count = 0;
    // Each pixel takes four bytes, scaled from 0..255 to 0..1. Alpha is averaged like the colours
    // and does not weight them.
    for (std::size_t index = 0; index < rgba.size(); index += 4) {
        const glm::dvec4 pixel = glm::dvec4{rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]} / 255.0;
        if (pixel.w > alphaThreshold) {
            sum += pixel;
            ++count;
        }
    }
    return count > 0 ? Color::From(sum / count) : Color::White;
}

} // namespace

Image& SetColorAlpha(Ref<Image> image, float alpha)
{
    image->color.a = alpha;
    return *image;
}

Image& SetFillAmount(Ref<Image> image, double value, double max)
{
    // 30 of 120 fills 0.25, and 150 of 120 is held at 1. The test for 0 avoids a division by zero.
    image->fillAmount = max == 0 ? 0 : static_cast<float>(Clamp(value / max, 0, 1));
    return *image;
}

Color GetAverageColor(const Texture* texture)
{
    // No alpha is below 0, so −1 admits every pixel, fully transparent ones included.
    return AverageAbove(texture, -1);
}

Color GetAverageColor(const Sprite* sprite)
{
    constexpr double FaintestSeen = 0.1;
    return AverageAbove(sprite ? sprite->texture.get() : nullptr, FaintestSeen);
}

} // namespace ImageEx
