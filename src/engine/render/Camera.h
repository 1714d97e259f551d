#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>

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

class Material;

/// How the vertex shaders of a world move what culling still sees where its meshes lie. Each point goes sideways and
/// up by `sway` × sin(`frequency` × its z), times its material's share of that; a material that sinks also draws its
/// points down towards the height `sinkTo`, by the square of how far they lie between `sinkStart` and `sinkEnd`
/// ahead of the eye along z.
struct Bend {
    struct Share {
        Vec2 sway{};
        bool sinks = false;
    };

    Vec2 sway{};
    Vec2 frequency{};
    float sinkStart = 0;
    float sinkEnd = 1;
    float sinkTo = 0;
    /// None for a material whose vertices may go where the bend does not say.
    std::function<std::optional<Share>(const Material&)> shareOf;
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
    /// What bends the picture. Besides the culling matrix, a thing whose materials' shares are all known is then culled
    /// against the picture itself, as far as the bend could have moved it.
    std::optional<Bend> bend;

private:
    void OnEnable() override;
    void OnDisable() override;

    HALVIK_FIELDS(Camera, Component, fieldOfView, nearClip, farClip, depth, clear, background, cullingMask)
};

} // namespace Engine
