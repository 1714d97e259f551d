#pragma once

#include "engine/render/ShaderProperties.h"
#include "engine/render/gl/Context.h"

inline namespace Engine {

/// Cameras draw lower queues first: near to far up to the sky, and far to near after it.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Sky = 2500;
inline constexpr int Transparent = 3000;
/// A solid model that fades as one, however many meshes and overlapping faces it has: drawn after the glass, first
/// into depth alone with pass 1 of its shader, which need give no colour, and then with pass 0 blended by its alpha
/// over what lies behind, where only its nearest surface is left to pass the depth test. What it writes into depth
/// hides whatever comes later, even where it is clear, so glass that belongs to it takes OverSeeThrough.
inline constexpr int SeeThrough = 3200;
inline constexpr int OverSeeThrough = SeeThrough + 2;

/// A name or a number. Throws DataError.
int Read(const DataNode& node);
} // namespace RenderQueue

/// A ".glsl" resource taken apart: what its header says, and its text with the includes in place.
class ShaderFile {
public:
    /// Throws DataError.
    ShaderFile(const std::string& path, const std::string& content);

    const std::string& Path() const { return paths.front(); }
    /// A compiler's log with the names of the files in place of their numbers.
    std::string NameFiles(std::string_view log) const;

    int queue = RenderQueue::Opaque;
    Gl::RasterState raster;
    ShaderProperties defaults;
    std::vector<ShaderName> keywords;
    std::string source;

private:
    void ReadHeader(const DataNode& header);
    void Append(const std::string& path, const std::string& content);
    void Include(const std::string& path, std::string_view includedAt);

    std::vector<std::string> paths;
};

} // namespace Engine
