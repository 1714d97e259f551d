// Drivers finish compiling a shader only when they meet it together with a target and a blend mode, so warming up is
// really drawing, into a scissor that holds no pixel.

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/Compositor.h"
#include "engine/scene/Scene.h"

inline namespace Engine {
namespace Graphics {
namespace {

void WarmUpParts(const Renderer& renderer, const Mesh& standIn)
{
    const auto* holder = dynamic_cast<const MeshRenderer*>(&renderer);
    const Mesh& mesh = holder && holder->mesh ? *holder->mesh : standIn;
    for (const MaterialSlot& slot : renderer.Slots())
        if (slot.material)
            Draw(mesh, *slot.material);
}

} // namespace

void WarmUp()
{
    if (!IsOpen())
        return;
    const Shared<RenderTexture> previous = Target();
    const Shared<Mesh> quad = Resources::Load<Mesh>("Quad");
    SetTarget(Compositor::ScreenBuffer());
    SetScissor(Rect{});
    SetDepthTesting(true);
    for (SceneObject* root : Scene::Roots())
        for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
            WarmUpParts(*renderer, *quad);
    if (const auto& sky = RenderSettings::Current().skyMaterial)
        Draw(*quad, *sky);
    SetDepthTesting(false);
    Blit(Texture::Black(), RenderTexture::Temporary({1, 1}));
    SetTarget(previous);
}

void WarmUp(const Material& material, int pass)
{
    if (!IsOpen())
        return;
    const Shared<RenderTexture> previous = Target();
    Blit(nullptr, RenderTexture::Temporary({1, 1}), &material, pass);
    SetTarget(previous);
}

} // namespace Graphics
} // namespace Engine
