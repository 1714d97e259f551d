/*
 * Turns pictures between raw pixels, PNG or JPEG bytes and SVG text. stb encodes and decodes in
 * memory, while SVG goes through the rsvg-convert program by way of RunFilter. RasteriseSvg joins
 * the two: it has the document made into PNG bytes and decodes those.
 */
#include "bake/Bitmap.h"

#include "bake/Process.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int Channels = 4;

// stb may hand over a file in several pieces, so each one is added to the string that `bytes`
// points to.
void Append(void* bytes, void* data, int size)
{
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

} // namespace

std::string EncodePng(const Bitmap& picture)
{
    std::string bytes;
    if (!stbi_write_png_to_func(Append, &bytes, picture.width, picture.height, Channels, picture.rgba.data(), 0))
        throw std::runtime_error("cannot encode the picture as PNG");
    return bytes;
}

std::string EncodeJpeg(const Bitmap& picture, int quality)
{
    std::string bytes;
    if (!stbi_write_jpg_to_func(Append, &bytes, picture.width, picture.height, Channels, picture.rgba.data(), quality))
        throw std::runtime_error("cannot encode the picture as JPEG");
    return bytes;
}

Bitmap DecodePicture(std::string_view bytes)
{
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb add alpha where the file has none, so a 2 by 3 picture
    // gives 24 bytes, exactly the size of `rgba`.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, nullptr, Channels);
    if (!pixels)
        throw std::runtime_error("not a PNG or JPEG picture");
    Bitmap picture(width, height);
    std::copy_n(pixels, picture.rgba.size(), picture.rgba.begin());
    stbi_image_free(pixels);
    return picture;
}

std::string SvgToPng(std::string_view svg, int width, int height)
{
    std::vector<std::string> command{"rsvg-convert", "--format=png"};
    // A side of 0 gets no option, which leaves that side to the converter.
    if (width > 0)
        command.push_back("--width=" + std::to_string(width));
    if (height > 0)
        command.push_back("--height=" + std::to_string(height));
    return RunFilter(std::move(command), svg);
}

Bitmap RasteriseSvg(std::string_view svg, int width, int height)
{
    return DecodePicture(SvgToPng(svg, width, height));
}

} // namespace Bake
