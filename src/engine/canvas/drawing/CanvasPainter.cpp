#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasParts.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"

#include <limits>

inline namespace Engine {
namespace {

using Context = CanvasMesh::Context;

constexpr float FaintestAlpha = 1.0f / 255;
/// The most texels to a window pixel at which a mipmapped picture is read from its full size alone, with room for
/// rounding. The shader's sharpening bias of 0.45 keeps it magnified up to 2 to that power (1.37); where only the
/// nearest mipmap is read, as in software, the level rounds to the full size up to 2 to the power 0.95 (1.93).
constexpr float MostTexelsMagnified = 1.25f;
constexpr float MostTexelsNearest = 1.7f;

/// Around all that the batch draws, in whole window pixels.
Rect PixelsOf(const CanvasMesh::Batch& batch)
{
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const std::uint32_t index : batch.indices) {
        const Vec2 position{batch.PackedAt(index).position};
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return {glm::floor(low), glm::ceil(high)};
}

/// Whether no triangle of the batch shrinks its texture enough that a mipmap would be read.
bool IsUnshrunk(const CanvasMesh::Batch& batch)
{
    const float mostTexels = Graphics::IsSoftware() ? MostTexelsNearest : MostTexelsMagnified;
    const Vec2 texels = batch.texture->Size();
    const std::vector<std::uint32_t>& indices = batch.indices;
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        // Packing keeps a position and its texture coordinates as they are.
        const Gl::PackedVertex a = batch.PackedAt(indices[index]);
        const Gl::PackedVertex b = batch.PackedAt(indices[index + 1]);
        const Gl::PackedVertex c = batch.PackedAt(indices[index + 2]);
        const Vec2 side1 = Vec2{b.position - a.position};
        const Vec2 side2 = Vec2{c.position - a.position};
        const float area = side1.x * side2.y - side2.x * side1.y;
        if (area == 0)
            continue;
        const Vec2 across1 = (b.uv - a.uv) * texels;
        const Vec2 across2 = (c.uv - a.uv) * texels;
        // Texels per pixel along each axis of the window, as the device works out a mipmap level.
        const Vec2 alongX = (across1 * side2.y - across2 * side1.y) / area;
        const Vec2 alongY = (across2 * side1.x - across1 * side2.x) / area;
        if (!(std::max(length(alongX), length(alongY)) <= mostTexels))
            return false;
    }
    return true;
}

void ApplyControl(Context& context, const Control& control, const RectTransform& rect)
{
    if (!control.interactable && control.disabledColor != Color::White && !std::exchange(context.isGrey, true))
        context.tint = context.tint * control.disabledColor;
    if (const float pressure = control.Pressure(); pressure > 0) {
        const float scale = Lerp(1.0f, control.pressedScale, pressure);
        context.tint = context.tint * Lerp(Color::White, control.pressedColor, pressure);
        context.shift += rect.ScreenRect().Center() * (context.zoom * (1 - scale));
        context.zoom *= scale;
    }
}

void ApplyMask(Context& context, const RectTransform& rect)
{
    const Rect box = rect.ScreenRect();
    context.clip = {glm::max(context.clip.min, box.min * context.zoom + context.shift),
                    glm::min(context.clip.max, box.max * context.zoom + context.shift)};
    context.isMasked = true;
}

float AlphaAbove(const SceneObject& object)
{
    if (!object.Parent())
        return 1;
    const PanelGroup* group = CanvasParts{*object.Parent()}.group;
    return (group ? group->alpha : 1) * AlphaAbove(*object.Parent());
}

} // namespace

std::span<const CanvasMesh::Batch> CanvasPainter::Build()
{
    // A new context holds nothing of what the atlas wrote under the one before.
    if (Atlas::Get().GetTexture()->HasLostPixels())
        Atlas::Get().Clear();
    BuildCanvases();
    if (Atlas::Get().HasOverflowed()) {
        Atlas::Get().Clear();
        BuildCanvases();
    }
    return mesh.Batches();
}

void CanvasPainter::BuildCanvases()
{
    mesh.Clear();
    for (const Canvas* canvas : Canvas::InOrder()) {
        const Context context{.tint = Color::White.WithAlpha(AlphaAbove(canvas->Owner())),
                              .clip = {{}, Screen::Size()},
                              .canvasScale = canvas->ScaleFactor()};
        BuildObject(canvas->Owner(), context, true);
    }
}

void CanvasPainter::BuildObject(const SceneObject& object, Context context, bool isCanvas)
{
    const CanvasParts parts{object};
    if (parts.group)
        context.tint.a *= Clamp01(parts.group->alpha);
    if (parts.rect && parts.control)
        ApplyControl(context, *parts.control, *parts.rect);
    if (parts.rect && parts.masks)
        ApplyMask(context, *parts.rect);
    if ((parts.canvas && !isCanvas) || context.tint.a < FaintestAlpha || context.clip.Width() <= 0 ||
        context.clip.Height() <= 0)
        return;

    if (parts.rect && parts.hasGraphic)
        for (const auto& component : object.Components())
            if (Graphic* graphic = CanvasParts::AsGraphic(*component))
                if (mesh.BeginGraphic(object.LocalToWorld(), context))
                    BuildGraphic(*graphic, *parts.rect);
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf())
            BuildObject(*child, context, false);
}

void CanvasPainter::BuildGraphic(Graphic& graphic, const RectTransform& rect)
{
    shape.Clear();
    if (!graphic.DescribeShape(shape)) {
        RunLogged([&] { graphic.BuildMesh(mesh); });
        return;
    }
    shape.Add(rect.LocalRect(), Atlas::Get().Clearings());
    mesh.DescribeGraphic(shape);
    CanvasMesh::Recording& recording = graphic.recording;
    if (recording.key != shape) {
        // What changes in this frame is likely to change in the next too, as a needle or a marker does: it is
        // recorded once it stays as it is.
        std::swap(recording.key, shape);
        recording.isKept = false;
        // Nor does it hold on to the pictures that it drew.
        recording.parts.clear();
        RunLogged([&] { graphic.BuildMesh(mesh); });
    } else if (recording.isKept) {
        mesh.Replay(recording);
    } else {
        mesh.Record(recording);
        mesh.StopRecording(RunLogged([&] { graphic.BuildMesh(mesh); }));
    }
}

namespace {

/// The software renderer compiles a shader again for each kind of picture that it samples, which would hold up the
/// first screen to show one; here it meets every kind that the interface draws.
void WarmUpPictures(Material& textured)
{
    // Whether a side is a power of two is part of the kind, also for making mipmaps: the pictures drawn whole (the
    // loading screen, the logo, the cars) have no such side, the atlas and the maps' textures have.
    for (const Vec2i& side : {Vec2i{4, 4}, Vec2i{6, 6}}) {
        const Shared<Texture> sprite = Texture::Create(Pixels::Filled(side, Color::White));
        const Shared<Texture> opaqueSprite = Texture::CreateOpaque(Pixels::Filled(side, Color::White));
        for (const Shared<Texture>& texture : {sprite, opaqueSprite})
            texture->SetSampling(Texture::Filter::Mipmapped, Texture::Wrap::Clamp);
        // First where they are not shrunk, so that they reach the device without mipmaps, and then shrunk, so that
        // the device makes the mipmaps itself, as it does for a picture drawn whole and later smaller.
        for (const bool isShrunk : {false, true}) {
            for (const Shared<Texture>& texture : {sprite, opaqueSprite}) {
                texture->SkipMipmaps(!isShrunk);
                textured.SetMainTexture(texture);
                Graphics::WarmUp(textured);
            }
        }
        textured.SetMainTexture(RenderTexture::CreateOpaque(side));
        Graphics::WarmUp(textured);
    }
    textured.SetMainTexture(Atlas::Get().GetTexture());
    Graphics::WarmUp(textured);
}

} // namespace

void CanvasPainter::MakeMaterials()
{
    if (plain)
        return;
    plain = Material::Create(Resources::Load<Shader>("Shaders/Canvas"));
    textured = plain->Copy();
    textured->SetKeyword("TEXTURED", true);
    Graphics::WarmUp(*plain);
}

void CanvasPainter::WarmUp()
{
    if (!Graphics::IsOpen() || std::exchange(isWarm, true))
        return;
    MakeMaterials();
    WarmUpPictures(*textured);
}

void CanvasPainter::Draw()
{
    MakeMaterials();
    const Vec2 size = Screen::Size();
    Graphics::SetViewProjection({}, Orthographic(0, size.x, 0, size.y, -1, 1));

    std::size_t used = 0;
    for (std::size_t index = 0; index < mesh.Batches().size(); ++index) {
        const CanvasMesh::Batch& batch = mesh.Batches()[index];
        if (batch.indices.empty())
            continue;
        // What something above hides is left out: those pixels come out the same either way.
        std::array<Rect, 4> parts;
        const Rect hidden = mesh.HiddenFrom(index);
        const std::size_t partCount = hidden.Width() > 0 ? PartsAround(PixelsOf(batch), hidden, parts) : 0;
        if (hidden.Width() > 0 && partCount == 0)
            continue;
        const auto draw = [&](const Mesh& deviceMesh, const Material& material) {
            Graphics::DrawInParts(std::span{parts.data(), partCount}, [&] { Graphics::Draw(deviceMesh, material); });
        };
        if (used == deviceMeshes.size())
            deviceMeshes.push_back(std::make_unique<Mesh>());
        Mesh& deviceMesh = *deviceMeshes[used++];
        if (!batch.texture) {
            mesh.MoveInto(index, deviceMesh);
            draw(deviceMesh, *plain);
            continue;
        }
        // Reading the full-size picture alone is the same where nothing is shrunk, and it costs much less in software.
        // The atlas holds each picture at the size that it is drawn, and has no mipmaps to skip.
        batch.texture->SkipMipmaps(batch.texture->HasMipmaps() && IsUnshrunk(batch));
        mesh.MoveInto(index, deviceMesh);
        textured->SetMainTexture(batch.texture);
        draw(deviceMesh, *textured);
        batch.texture->SkipMipmaps(false);
    }
}

} // namespace Engine
