#pragma once

#include "core/screens/Base.h"
#include "engine/render/Texture.h"

namespace Halvik::Effects {

/// The saved graphics settings. One of these in a scene applies the saved resolution step when it starts.
class CameraFX final : public Base {
public:
    static constexpr int LowestResolution = 8;

    /// Each step takes a tenth off the size at which the cameras draw. The window and the interface stay as they are.
    static int Resolution();
    /// Clamps, saves and applies the step.
    static void SetResolution(int resolution);
    /// Only saves it, as it is.
    static void StoreResolution(int resolution);

    /// The screen's size when it was first asked for.
    static int ScreenWidth();
    static int ScreenHeight();

    // Shown to the player; no renderer reads these two.
    static bool Bloom();
    static void SetBloom(bool value);
    static int Quality();
    static void SetQuality(int value);

    static Shared<RenderTexture> CreateBuffer(int width, int height, bool depth);
    static void ReleaseBuffer(Shared<RenderTexture>& buffer) { buffer.reset(); }

private:
    Task Start() override;
};

} // namespace Halvik::Effects
