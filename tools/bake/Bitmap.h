#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A picture in memory: sRGB with straight alpha, four bytes a pixel, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), rgba(static_cast<size_t>(width) * height * 4) {}

    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

std::string EncodePng(const Bitmap& picture);
/// Alpha is dropped.
std::string EncodeJpeg(const Bitmap& picture, int quality);
/// Reads PNG or JPEG; throws on anything else.
Bitmap DecodePicture(std::string_view bytes);

/// Renders an SVG document as the bytes of a PNG file. A side of 0 follows the other side, or the document when both
/// are 0. The document cannot refer to other files. Throws when it is malformed.
std::string SvgToPng(std::string_view svg, int width = 0, int height = 0);
Bitmap RasteriseSvg(std::string_view svg, int width = 0, int height = 0);

} // namespace Bake
