#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// For components on a camera's object. Called around each of its renders, and never when the game runs headless. The
/// first two may still give the camera a target.
class ICameraHooks {
public:
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

protected:
    ~ICameraHooks() = default;
};

/// For components on a camera's object: turns the camera's picture into what reaches its target.
class IImageEffect {
public:
    /// While no effect has work the camera draws straight into its target, which saves a pass over every pixel.
    virtual bool HasWork() const { return true; }
    /// A null destination is the screen.
    virtual void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) = 0;

protected:
    ~IImageEffect() = default;
};

/// Draws the scene along its object's forward direction. Enabled cameras render every frame in the order of their
/// depth; a disabled one renders on request.
class Camera final : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    /// The enabled camera tagged "MainCamera".
    static Ref<Camera> Main();

    void Render();

    Mat4 WorldToCamera() const;
    Mat4 Projection() const;
    /// Window pixels from the lower left, and the distance ahead of the camera.
    Vec3 WorldToScreen(Vec3 point) const;

    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background = Color::Black;
    /// One bit for each layer that it draws.
    std::uint32_t cullingMask = ~0u;
    /// Null is the screen.
    Shared<RenderTexture> target;
    /// Whether only the cameras that draw to the screen read its target, so that it has no work while they have none.
    bool isOnlyForScreen = false;
    /// Decides what is culled in place of projection × world-to-camera.
    std::optional<Mat4> cullingMatrix;

private:
    void OnEnable() override;
    void OnDisable() override;

    HALVIK_FIELDS(Camera, Component, fieldOfView, nearClip, farClip, depth, clear, background, cullingMask)
};

} // namespace Engine
