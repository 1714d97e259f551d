#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// Renders its surroundings into the cube map that shaders see as uReflection.
class ReflectionProbe final : public Component {
public:
    enum class Mode { Once, Realtime };
    enum class Refresh { EveryFrame, OnRequest };
    enum class Slicing { AllFacesAtOnce, OneFaceAFrame };

    void RequestRender();

    int resolution = 128;
    Mode mode = Mode::Once;
    Refresh refresh = Refresh::OnRequest;
    Slicing slicing = Slicing::AllFacesAtOnce;
    std::uint32_t cullingMask = ~0u;
    float farClip = 200;

private:
    HALVIK_FIELDS(ReflectionProbe, Component, resolution, mode, refresh, slicing, cullingMask, farClip)
};

} // namespace Engine
