// Drivers finish compiling a shader only when they meet it together with a target and a blend mode, so warming up is
// really drawing, into a scissor that holds no pixel.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

inline namespace Engine {
namespace Graphics {
namespace {

void WarmUpParts(const Renderer& renderer, const Mesh& standIn)
{
    const auto* holder = dynamic_cast<const MeshRenderer*>(&renderer);
    const Mesh& mesh = holder && holder->mesh ? *holder->mesh : standIn;
    for (const MaterialSlot& slot : renderer.Slots()) {
        if (!slot.material)
            continue;
        // What is seen through may also be put back among the solid things.
        Draw(mesh, *slot.material);
        if (slot.material->Queue() == RenderQueue::SeeThrough)
            for (int pass : {SeeThroughDepthPass, SeeThroughColorPass})
                DrawSeeThrough(mesh, *slot.material, {}, 0, pass);
    }
}

void WarmUpScene()
{
    const Shared<Mesh> quad = Resources::Load<Mesh>("Quad");
    SetDepthTesting(true);
    for (SceneObject* root : Scene::Roots())
        for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
            WarmUpParts(*renderer, *quad);
    if (const auto& sky = RenderSettings::Current().skyMaterial)
        Draw(*quad, *sky);
    SetDepthTesting(false);
    Blit(nullptr, Target());
}

/// An effect or the render scale can move any draw between the window and a buffer at any time.
template <class Drawing>
void DrawUnseen(RenderTexture::Depth depth, Drawing draw)
{
    if (!IsOpen())
        return;
    const Shared<RenderTexture> previous = Target();
    for (const Shared<RenderTexture>& target : {RenderTexture::Temporary({1, 1}, depth), Shared<RenderTexture>{}}) {
        SetTarget(target);
        SetScissor(Rect{});
        draw();
    }
    SetTarget(previous);
}

} // namespace

void WarmUp()
{
    Texture::MakeRoomForAWarmUp();
    DrawUnseen(RenderTexture::Depth::Buffer, WarmUpScene);
    Texture::MakeRoomForAWarmScene();
}

void WarmUp(const Material& material, int pass)
{
    DrawUnseen(RenderTexture::Depth::None, [&] { Blit(nullptr, Target(), &material, pass); });
}

} // namespace Graphics
} // namespace Engine
