#pragma once

#include "engine/base/Color.h"

inline namespace Engine {

/// The thin layer over OpenGL ES 3.0, and the only code that calls it. It remembers the state that it has set and skips
/// what would change nothing. Internal to the renderer; main thread only; the context must be open.
namespace Gl {

enum class Blend : std::uint8_t { None, Alpha, Additive, Multiply, Premultiplied };
enum class Cull : std::uint8_t { Back, Front, None };

/// How triangles meet the target.
struct RasterState {
    Blend blend = Blend::None;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;
};

/// What the device is asked to spend on smooth edges and sharp textures.
struct Capabilities {
    bool isSoftware = false;
    /// 0 for no multisampling.
    int samples = 0;
    float anisotropy = 1;
};

/// Every device has at least this many.
inline constexpr int TextureUnits = 16;

void Open(bool treatAsHardware);
void Close();
bool IsOpen();
const Capabilities& Capable();

void UseProgram(unsigned name);
void BindVertexArray(unsigned name);
void BindTexture(int unit, unsigned target, unsigned name);
/// Binds a texture in order to change it, on a unit that no shader reads.
void EditTexture(unsigned target, unsigned name);
/// A deleted object's name can be given out again, so what is known to be bound holds no longer.
void ForgetBindings();

/// 0 is the window. Ends any scissor.
void BindTarget(unsigned framebuffer, Vec2i size);
void SetScissor(const std::optional<Rect>& pixels);
/// A mirrored object shows its triangles in the opposite winding.
void SetRaster(const RasterState& state, bool isMirrored);
/// Always clears the depth.
void Clear(const std::optional<Color>& color);
/// From the lower left of the bound target.
void ReadPixels(Vec2i size, std::uint8_t* rgba);
/// Reads a target of 16 bits a pixel as it is held, with no conversion on the way; false, having read nothing, where
/// the driver would convert.
bool ReadPacked(Vec2i size, std::uint16_t* pixels);
/// Marks the end of a frame's commands, and waits while the device is more than two frames behind.
void EndFrame();
/// Hands every command so far to the device without waiting for them.
void Flush();
/// Waits until the device has carried out every command so far.
void Finish();

} // namespace Gl
} // namespace Engine
