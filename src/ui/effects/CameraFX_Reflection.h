#pragma once

#include "engine/render/Camera.h"

namespace Halvik::Effects {

/// A mirror in a plane, such as a polished floor. The camera on this object sees the scene from the main camera's
/// mirror image, and shaders read its picture as the global texture "_RflctTex".
///
/// That camera is an ordinary one, so its picture is the mirror's with left and right exchanged: sample it at
/// (1 − x, y) of the screen.
class CameraFX_Reflection final : public Component, public ICameraHooks {
public:
    /// The saved choice. While it is off, a reflection that starts switches its object off.
    static bool Activate();
    static void SetActivate(bool value);

    static Vec3 PlanarMirror(Vec3 point, Vec3 planPosition, Vec3 planNormal);
    void ComputeCameraReflection();

    /// By default the one on this object.
    Ref<Camera> reflectionCamera;
    /// The plane passes through it, facing its up direction.
    Ref<SceneObject> reflectionAnchor;
    /// The picture is this many times smaller than the screen.
    int screenScaleFactor = 8;

private:
    Task Start() override;
    void OnDestroy() override;
    void OnPreCull() override;
    void OnPostRender() override;

    Shared<RenderTexture> reflectionBuffer;
    /// Holds the global value while the reflection renders with its own.
    std::optional<float> currentBloomSpecular;
    HALVIK_FIELDS(CameraFX_Reflection, Component, reflectionCamera, reflectionAnchor, screenScaleFactor)
};

} // namespace Halvik::Effects
