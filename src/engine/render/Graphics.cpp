/*
 * Draws meshes, lines and full-target passes straight to the device. One State lives from Open to
 * Close, and drawing calls do nothing without it. The target, the view and the depth testing stay
 * in it from draw to draw, so they must be set before the draws that rely on them. Each draw
 * applies the material's shader first, then sets the raster state and submits its geometry. During
 * a capture a texture takes the place of the window wherever the target is null.
 */
#include "engine/render/Graphics.h"

#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/render/frame/ShaderVariant.h"

inline namespace Engine {
namespace Graphics {
namespace {

/// What exists while the graphics are open.
struct State {
    Shared<RenderTexture> target;
    /// Takes the window's place while a frame is captured.
    Shared<RenderTexture> standIn;
    Mat4 view;
    Mat4 viewProjection;
    // Whether view and projection together reverse the winding of triangles.
    bool isViewMirrored = false;
    bool testsDepth = false;
    Statistics statistics;

    Mesh cover;
    Shared<Material> copyMaterial;
    std::vector<Gl::PackedVertex> lineVertices;
    Gl::Geometry lines;
};

std::unique_ptr<State> state;
// Kept outside State, so it can be set before Open and survives Close.
PassObserver passObserver = nullptr;

/// One triangle covers the target without the seam along which two would shade pixels twice.
void MakeCover(Mesh& mesh)
{
    // The texture coordinates come out as (0, 0), (0, 2) and (2, 0). Clipping to the target leaves
    // exactly the part from 0 to 1.
    const auto corner = [](float x, float y) { return Vertex{{x, y, 0}, -Axis::Forward, Vec2{x, y} * 0.5f + 0.5f}; };
    mesh.Set(std::array{corner(-1, -1), corner(-1, 3), corner(3, -1)}, std::array{0u, 1u, 2u});
}

const Material& CopyMaterial()
{
    if (!state->copyMaterial)
        state->copyMaterial = Material::Create(Resources::Load<Shader>("Shaders/Copy"));
    return *state->copyMaterial;
}

/// Sets the program and its uniforms. False when the material has no shader that compiles.
bool Apply(const Material& material, int pass, const Mat4& model, const Texture* mainTexture)
{
    const Shader* shader = material.GetShader().get();
    ShaderVariant* variant = shader ? shader->Variant(pass, material.Keywords()) : nullptr;
    if (!variant)
        return false;
    variant->Apply({material.Values(), model, state->view, state->viewProjection, mainTexture});
    ++state->statistics.draws;
    return true;
}

Gl::RasterState RasterOf(const Material& material, bool testsDepth)
{
    // One without a shader draws nothing.
    if (!material.GetShader())
        return {};
    Gl::RasterState raster = material.GetShader()->File().raster;
    // Can only switch off a test that the shader asks for, never add one.
    raster.depthTest &= testsDepth;
    return raster;
}

void Submit(const Mesh& mesh, const Material& material, const Mat4& model, int part, int pass,
            const Texture* mainTexture, const Gl::RasterState& raster)
{
    // An empty mesh is turned away before Apply, which would count it as a draw.
    if (mesh.TriangleCount() == 0 || !Apply(material, pass, model, mainTexture))
        return;
    const bool isModelMirrored = glm::determinant(glm::mat3{model}) < 0;
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding. Two mirrorings
    // cancel out, so only a difference between model and view counts.
    Gl::SetRaster(raster, isModelMirrored != state->isViewMirrored);
    state->statistics.triangles += mesh.Submit(part);
}

} // namespace

void Open(Profile profile)
{
    Gl::Open(profile == Profile::Hardware);
    // Must exist before SetTarget, which returns at once without it.
    state = std::make_unique<State>();
    MakeCover(state->cover);
    SetTarget(nullptr);
}

void Close()
{
    // The state and the pooled targets hold device objects, so they go before the device is
    // closed.
    state.reset();
    RenderTexture::AgePool(0);
    Gl::Close();
}

bool IsOpen()
{
    return state != nullptr;
}

bool IsSoftware()
{
    return Gl::Capable().isSoftware;
}

Shared<RenderTexture> Target()
{
    return state ? state->target : nullptr;
}

void SetTarget(Shared<RenderTexture> target)
{
    static const ShaderName sizeName{"uTargetSize"}, timeName{"uTime"};
    if (!state)
        return;
    if (passObserver)
        passObserver(target.get());
    if (state->target && state->target != target)
        state->target->EndDrawing();
    if (target)
        target->BeginDrawing();
    else if (state->standIn)
        state->standIn->BeginDrawing();
    else
        Gl::BindTarget(0, Screen::Size());
    Shader::SetGlobalVector(sizeName, {Vec2{target ? target->Size() : Screen::Size()}, 0, 0});
    Shader::SetGlobalFloat(timeName, Time::Now());
    state->target = std::move(target);
}

void SetScissor(const std::optional<Rect>& pixels)
{
    if (state)
        Gl::SetScissor(pixels);
}

void Clear(const std::optional<Color>& color)
{
    if (state)
        Gl::Clear(color);
}

void SetDepthTesting(bool isOn)
{
    if (state)
        state->testsDepth = isOn;
}

void SetViewProjection(const Mat4& view, const Mat4& projection)
{
    static const ShaderName positionName{"uCameraPosition"};
    if (!state)
        return;
    state->view = view;
    state->viewProjection = projection * view;
    // Submit compares this with the mirroring of each model.
    state->isViewMirrored = glm::determinant(view) * glm::determinant(projection) < 0;
    // The last column of the inverse view is the eye's position in the world.
    Shader::SetGlobalVector(positionName, glm::inverse(view)[3]);
}

void Draw(const Mesh& mesh, const Material& material, const Mat4& model, int part, const Texture* mainTexture)
{
    if (state)
        Submit(mesh, material, model, part, 0, mainTexture, RasterOf(material, state->testsDepth));
}

void DrawSeeThrough(const Mesh& mesh, const Material& material, const Mat4& model, int part, int pass)
{
    if (!state)
        return;
    Gl::RasterState raster = RasterOf(material, state->testsDepth);
    const bool isDepth = pass == SeeThroughDepthPass;
    // Overrides the shader's own settings: the depth pass writes depth and no colour, the colour
    // pass blends and leaves the depth alone. The depth pass has to come first for the other to
    // find its depth.
    raster.blend = isDepth ? Gl::Blend::None : Gl::Blend::Alpha;
    raster.colorWrite = !isDepth;
    raster.depthWrite = isDepth;
    Submit(mesh, material, model, part, pass, nullptr, raster);
}

void DrawLines(std::span<const Vec3> points, Color color, const Material& material)
{
    if (!state || points.empty() || !Apply(material, 0, {}, nullptr))
        return;
    // Clearing keeps the memory for the next call.
    state->lineVertices.clear();
    for (const Vec3& point : points)
        state->lineVertices.emplace_back(Vertex{.position = point, .color = color});
    Gl::SetRaster(RasterOf(material, state->testsDepth), false);
    state->lines.Upload(state->lineVertices, std::span<const std::uint16_t>{});
    state->lines.DrawLines(static_cast<int>(points.size()));
}

void Blit(const Shared<Texture>& source, const Shared<RenderTexture>& destination, const Material* material, int pass)
{
    if (!state)
        return;
    // Skipped when the destination is already the target, because SetTarget would end a scissor
    // that the caller has set for this draw.
    if (destination != state->target)
        SetTarget(destination);
    const Material& used = material ? *material : CopyMaterial();
    if (!Apply(used, pass, {}, source.get()))
        return;
    // The cover is given in clip space, so neither depth testing nor a mirrored view may affect
    // it.
    Gl::SetRaster(RasterOf(used, false), false);
    state->statistics.triangles += state->cover.Submit(0);
}

Pixels ReadScreen()
{
    // Callers get a picture of the full size even without graphics.
    if (!state)
        return Pixels::Filled(Screen::Size(), Color::Black);
    const Shared<RenderTexture> previous = state->target;
    SetTarget(nullptr);
    Pixels pixels = Pixels::Filled(Screen::Size(), Color::Clear);
    if (state->standIn)
        state->standIn->EndDrawing();
    Gl::ReadPixels(pixels.size, pixels.rgba.data());
    // Goes back to the earlier target, so a read in the middle of a frame does not redirect later
    // draws.
    SetTarget(previous);

    // A window is opaque, whatever was left in its alpha.
    for (std::size_t alpha = Pixels::Channels - 1; alpha < pixels.rgba.size(); alpha += Pixels::Channels)
        pixels.rgba[alpha] = UINT8_MAX;
    return pixels;
}

Pixels Capture(void (*drawFrame)())
{
    // Without graphics the function is not called at all, and the result is black.
    if (!state)
        return ReadScreen();
    // From here on, setting a null target leads to this texture instead of the window.
    state->standIn = RenderTexture::Create(Screen::Size(), RenderTexture::Depth::Buffer);
    RunLogged(drawFrame);
    Pixels pixels = ReadScreen();
    // Only after the pixels are read. The call below then binds the real window again.
    state->standIn = nullptr;
    SetTarget(nullptr);
    return pixels;
}

void EndFrame()
{
    if (state)
        Gl::EndFrame();
}

Statistics FrameStatistics()
{
    // The device objects are counted as they exist now, so ResetStatistics does not affect them.
    return state ? Statistics{state->statistics.draws, state->statistics.triangles, Gl::Handle::Count()} : Statistics{};
}

void ResetStatistics()
{
    if (state)
        state->statistics = {};
}

void ObservePasses(PassObserver observer)
{
    passObserver = observer;
}

void Flush()
{
    if (state)
        Gl::Flush();
}

void Finish()
{
    if (state)
        Gl::Finish();
}

} // namespace Graphics
} // namespace Engine
