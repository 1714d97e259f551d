#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// A directional light, shining along its object's forward direction.
class Light final : public Component {
public:
    /// Kept for the sky assets; the renderer casts none, and cars carry contact shadows.
    enum class Shadows { None, Hard, Soft };

    Color color = Color::White;
    float intensity = 1;
    Shadows shadows = Shadows::None;
    HALVIK_FIELDS(Light, Component, color, intensity, shadows)
};

/// The lighting of the loaded scene. A scene sets its own with a SceneLighting component.
struct RenderSettings {
    enum class AmbientMode { Skybox, Trilight, Flat };
    enum class ReflectionMode { Skybox, Custom };
    enum class FogMode { Linear };

    static RenderSettings& Current();

    Ref<Light> sun;
    /// Drawn after the opaque queue on a mesh around the camera, whose aPosition is the view direction.
    Shared<Material> skyMaterial;
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color skyColor = Color::Grey;
    Color equatorColor = Color::Grey;
    Color groundColor = Color::Grey;
    ReflectionMode reflectionMode = ReflectionMode::Skybox;
    Shared<Cubemap> reflectionCubemap;
    bool fogActive = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::Grey;
    float fogStart = 300;
    float fogEnd = 500;
    HALVIK_RECORD(RenderSettings, sun, skyMaterial, ambientMode, skyColor, equatorColor, groundColor, reflectionMode,
                  reflectionCubemap, fogActive, fogMode, fogColor, fogStart, fogEnd)
};

/// Makes its settings the current ones when it is created. With renderOnly, on a camera's object, they hold only while
/// that camera renders, which gives an off-screen picture the same light in every scene.
class SceneLighting final : public Component {
public:
    RenderSettings settings;
    bool renderOnly = false;

private:
    void OnCreate() override;

    HALVIK_FIELDS(SceneLighting, Component, settings, renderOnly)
};

} // namespace Engine
