#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

inline namespace Engine {

class Camera;

/// Renders its surroundings into the cube map that shaders see as uReflection. A software device gets a small one,
/// which is renewed slowly once it is complete.
class ReflectionProbe final : public Component {
public:
    enum class Mode { Once, Realtime };
    enum class Refresh { EveryFrame, OnRequest };
    enum class Slicing { AllFacesAtOnce, OneFaceAFrame };

    /// The enabled probe with a picture that is nearest to the point, or null.
    static const ReflectionProbe* Nearest(Vec3 point);

    void RequestRender();
    const Shared<Cubemap>& Picture() const { return picture; }
    /// For the renderer: draws the faces that are due in this frame. What turns to a camera turns to the given one.
    void RenderDueFaces(const Camera& viewer);

    int resolution = 128;
    Mode mode = Mode::Once;
    Refresh refresh = Refresh::OnRequest;
    Slicing slicing = Slicing::AllFacesAtOnce;
    std::uint32_t cullingMask = ~0u;
    float farClip = 200;

private:
    void OnEnable() override;
    void OnDisable() override;
    int TakeDueFaces();
    void RenderFace(int face, const Camera& viewer);

    Shared<Cubemap> picture;
    int nextFace = 0;
    int facesOwed = 0;
    int framesRested = 0;

    HALVIK_FIELDS(ReflectionProbe, Component, resolution, mode, refresh, slicing, cullingMask, farClip)
};

} // namespace Engine
