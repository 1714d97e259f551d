#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How a downloaded avatar is kept on the device: the file that PrefsEx::SetObject gives its record. The text is
/// written and read here without the tree of the general path, which would hold a node for every byte of the picture.
namespace AvatarFile {

/// The picture comes from outside, and is stored at several bytes for each of its own.
inline constexpr int LongestSide = 1024;

bool IsAcceptable(Vec2i size);

/// Raw RGBA bytes, bottom row first.
struct ImageInfo {
    static constexpr int Rgba = 4;

    /// Whether it is a picture that is accepted, with as many bytes as its sizes need.
    bool IsSound() const;
    bool operator==(const ImageInfo&) const = default;

    int width = 0;
    int height = 0;
    int format = Rgba;
    std::vector<std::uint8_t> bytes;
    HALVIK_RECORD(ImageInfo, width, height, format, bytes)
};

/// The same text as PrefsEx::ObjectJson, built in one string.
std::string Write(const ImageInfo& image);
/// Reads only a text spelled exactly as Write spells it, and gives nothing for any other.
std::optional<ImageInfo> ReadDirectly(std::string_view json);
/// Write's text is read directly, and any other through PrefsEx::ObjectFromJson, whose answer it then is. Nothing
/// when the text holds no record. The record may still be unsound.
std::optional<ImageInfo> Read(std::string_view json);

} // namespace AvatarFile
