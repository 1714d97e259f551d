/*
 * Holds a record of the OpenGL state and of what the device can do. Programs, vertex arrays,
 * textures and raster switches are passed on only when they differ from the record; framebuffers,
 * viewports and scissor rectangles are sent every time. Open and Close reset the record, so it has
 * to match a context in its first state. EndFrame queues a fence for each frame to bound how far
 * the device may lag.
 */
#include "engine/render/gl/Context.h"

#include "engine/base/Text.h"
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>
// The extensions need the types of the core header.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

inline namespace Engine {
namespace Gl {
namespace {

constexpr int MostSamples = 4;
constexpr float MostAnisotropy = 8;
// Stands for a binding that is no longer known. It differs from the names in use and from 0, so
// the next bind goes through.
constexpr unsigned Unknown = ~0u;
/// A software device queues without limit, holding each frame's commands and buffers, and a real one has a limit of
/// its own; two frames keep both busy.
constexpr std::size_t FramesAhead = 2;
constexpr std::string_view SoftwareRenderers[] = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "noop"};

/// Starts as a fresh context does.
struct State {
    bool isOpen = false;
    Capabilities capabilities;
    unsigned program = 0;
    unsigned vertexArray = 0;
    int activeUnit = 0;
    // One name for each unit is enough, because a texture keeps the target it was first bound to.
    std::array<unsigned, TextureUnits> textures{};
    Blend blend = Blend::None;
    unsigned culledFace = GL_NONE;
    bool depthTest = false;
    bool depthWrite = true;
    bool colorWrite = true;
    bool isScissored = false;
    std::deque<GLsync> framesInFlight;
};

State current;

// Stores the wanted value and tells whether it is new, so a true result must be followed by the
// matching OpenGL call or the record is wrong. T is deduced from the record alone, and the second
// argument converts to it.
template <class T>
bool Change(T& known, std::type_identity_t<T> wanted)
{
    return std::exchange(known, wanted) != wanted;
}

void Switch(GLenum feature, bool isOn)
{
    (isOn ? glEnable : glDisable)(feature);
}

std::string_view Describe(GLenum property)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    return text ? text : "";
}

bool IsSoftwareRenderer()
{
    const std::string renderer = Text::ToLower(Describe(GL_RENDERER));
    return std::ranges::any_of(SoftwareRenderers, [&](auto name) { return Text::Contains(renderer, name); });
}

Capabilities HardwareCapabilities()
{
    Capabilities most;
    glGetIntegerv(GL_MAX_SAMPLES, &most.samples);
    // Without the extension the query would be an error, so anisotropy keeps its default of 1. A
    // device that offers 16 samples and an anisotropy of 16 ends up with 4 and 8.
    if (Text::Contains(Describe(GL_EXTENSIONS), "GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most.anisotropy);
    return {false, std::min(most.samples, MostSamples), std::min(most.anisotropy, MostAnisotropy)};
}

void ActivateUnit(int unit)
{
    if (Change(current.activeUnit, unit))
        glActiveTexture(GL_TEXTURE0 + unit);
}

/// A target's alpha is its coverage and its colour is premultiplied by it. Light and shade cover nothing.
void SetBlend(Blend blend)
{
    if (!Change(current.blend, blend))
        return;
    Switch(GL_BLEND, blend != Blend::None);
    switch (blend) {
    case Blend::None:
        break;
    case Blend::Alpha:
        // Alpha needs factors of its own: 0.5 drawn over an empty target must leave 0.5, where
        // GL_SRC_ALPHA would square it to 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case Blend::Multiply:
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        break;
    case Blend::Premultiplied:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

void SetCull(Cull cull, bool isMirrored)
{
    // Cull::Back picks GL_BACK on a plain object and GL_FRONT on a mirrored one, and Cull::Front
    // the reverse. GL_NONE records that culling is off.
    const GLenum face = cull == Cull::None ? GL_NONE : (cull == Cull::Back) != isMirrored ? GL_BACK : GL_FRONT;
    if (!Change(current.culledFace, face))
        return;
    Switch(GL_CULL_FACE, face != GL_NONE);
    if (face != GL_NONE)
        glCullFace(face);
}

void SetDepthWrite(bool isOn)
{
    if (Change(current.depthWrite, isOn))
        glDepthMask(isOn);
}

void SetColorWrite(bool isOn)
{
    if (Change(current.colorWrite, isOn))
        glColorMask(isOn, isOn, isOn, isOn);
}

} // namespace

void Open(bool treatAsHardware)
{
    current = {.isOpen = true};
    // A software device gets no multisampling and an anisotropy of 1, unless the caller asks for
    // it to be treated as hardware.
    current.capabilities = treatAsHardware || !IsSoftwareRenderer() ? HardwareCapabilities() : Capabilities{true};
    // With left-handed axes, a triangle that faces the camera runs clockwise.
    glFrontFace(GL_CW);
    // The sky lies exactly on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Close()
{
    // The fences must be deleted before the record that holds their only pointers is reset.
    for (GLsync fence : current.framesInFlight)
        glDeleteSync(fence);
    Handle::AbandonAll();
    current = {};
}

bool IsOpen()
{
    return current.isOpen;
}

const Capabilities& Capable()
{
    return current.capabilities;
}

void UseProgram(unsigned name)
{
    if (Change(current.program, name))
        glUseProgram(name);
}

void BindVertexArray(unsigned name)
{
    if (Change(current.vertexArray, name))
        glBindVertexArray(name);
}

void BindTexture(int unit, unsigned target, unsigned name)
{
    if (!Change(current.textures.at(unit), name))
        return;
    ActivateUnit(unit);
    glBindTexture(target, name);
}

void EditTexture(unsigned target, unsigned name)
{
    // The bind skips the record, so an edit always reaches the named texture, and the bindings on
    // the other units stay as they were.
    ActivateUnit(TextureUnits - 1);
    glBindTexture(target, name);
}

void ForgetBindings()
{
    current.program = current.vertexArray = Unknown;
    current.textures.fill(Unknown);
}

void BindTarget(unsigned framebuffer, Vec2i size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    SetScissor(std::nullopt);
}

void SetScissor(const std::optional<Rect>& pixels)
{
    // Only the switch is in the record; the rectangle is sent on each call.
    if (Change(current.isScissored, pixels.has_value()))
        Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels)
        return;
    // Keeps huge or infinite rectangles within what an int can hold.
    constexpr float Reach = 1 << 15;
    const auto snap = [](Vec2 point) { return Vec2i{glm::round(glm::clamp(point, 0.0f, Reach))}; };
    const Vec2i corner = snap(pixels->min);
    // Both corners are rounded, not the size, so neighbours share an edge: 0.4 to 10.6 covers
    // pixels 0 to 11, and 10.6 to 20.3 goes on from 11 to 20. A rectangle turned inside out
    // becomes empty, as a negative size is an error.
    const Vec2i size = glm::max(snap(pixels->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SetRaster(const RasterState& state, bool isMirrored)
{
    SetColorWrite(state.colorWrite);
    SetBlend(state.blend);
    SetCull(state.cull, isMirrored);
    SetDepthWrite(state.depthWrite);
    // With the test off OpenGL writes no depth either, whatever the depth mask says.
    if (Change(current.depthTest, state.depthTest))
        Switch(GL_DEPTH_TEST, state.depthTest);
}

void Clear(const std::optional<Color>& color)
{
    // Clearing obeys the write masks, so both are opened first. They stay open until the next
    // SetRaster.
    SetDepthWrite(true);
    SetColorWrite(true);
    // Premultiplied like the rest of the target: red 1 at alpha 0.5 is stored as 0.5.
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // Where stencil shares a word with depth, sparing it would turn a fill into a read and a write.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void ReadPixels(Vec2i size, std::uint8_t* rgba)
{
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

bool ReadPacked(Vec2i size, std::uint16_t* pixels)
{
    // The answer depends on the framebuffer that is bound, so it is asked for on each call.
    GLint format = 0, type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    if (format != GL_RGB || type != GL_UNSIGNED_SHORT_5_6_5)
        return false;
    // Rows of an odd width end halfway through a word.
    glPixelStorei(GL_PACK_ALIGNMENT, 2);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
    // Back to the default, which other reads count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return true;
}

void EndFrame()
{
    auto& fences = current.framesInFlight;
    // The first two frames only add a fence; the third waits for the first. The flush bit sends
    // the fence to the device, without which the wait might never end.
    if (fences.size() == FramesAhead) {
        glClientWaitSync(fences.front(), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(fences.front());
        fences.pop_front();
    }
    fences.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

void Flush()
{
    glFlush();
}

void Finish()
{
    glFinish();
}

} // namespace Gl
} // namespace Engine
