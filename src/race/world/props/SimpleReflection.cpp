/*
 * Redirects its camera's drawing into a small buffer and then gives that buffer to the mesh's
 * material. OnPreRender and OnPostRender work as a pair around each render, the first saving the
 * target that the second restores, while OnEnable and OnDisable bound the buffer's life.
 */
#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

/// Shows what its camera sees on a surface, as a mirror does, through a small buffer.
class SimpleReflection final : public Component, public ICameraHooks {
    void OnEnable() override
    {
        // While graphics are not open, no buffer is made and reflectionBuffer stays null.
        if (!Graphics::IsOpen())
            return;
        reflectionBuffer = RenderTexture::Create(reflectionBufferSize, RenderTexture::Depth::Buffer);
        if (reflectionBuffer)
            Log::Info("Reflection buffer created: " + ToJson(reflectionBuffer->Size()));
        else
            Log::Info("Creating reflection buffer failed!");
    }

    void OnPreRender() override
    {
        defaultBuffer = Graphics::Target();
        Graphics::SetTarget(reflectionBuffer);
        currentCamera->target = reflectionBuffer;
    }

    void OnPostRender() override
    {
        Graphics::SetTarget(std::move(defaultBuffer));
        currentCamera->target = nullptr;
        // Set after every render, so a buffer created by a later OnEnable reaches the material
        // too.
        meshRenderer->GetMaterial()->SetMainTexture(reflectionBuffer);
    }

    void OnDisable() override
    {
        // Both targets are cleared before the buffer is let go, so neither keeps pointing to it.
        Graphics::SetTarget(nullptr);
        if (currentCamera)
            currentCamera->target = nullptr;
        reflectionBuffer = nullptr;
    }

    Ref<Camera> currentCamera;
    Ref<MeshRenderer> meshRenderer;
    Vec3 normalVector = Axis::Up;
    Vec2i reflectionBufferSize{64, 64};
    HALVIK_FIELDS(SimpleReflection, Component, currentCamera, meshRenderer, normalVector, reflectionBufferSize)

    Shared<RenderTexture> defaultBuffer;
    Shared<RenderTexture> reflectionBuffer;
};

HALVIK_REGISTER(SimpleReflection)
