#pragma once

#include "engine/render/Material.h"

namespace Halvik::Effects {

/// A bloom pass for an image effect to hold: shrinks the frame, blurs it twice and draws it back over the frame. The
/// first two materials take their sample offsets from the vector "_Offset".
struct CameraFX_Bloom {
    void Apply(const Shared<RenderTexture>& frame);

    int scaleFactor = 16;
    float offsetFactor = 1;
    Shared<Material> downScaleMaterial;
    Shared<Material> blurMaterial;
    Shared<Material> postMaterial;
    /// Those of the last pass.
    Vec4 offset;
    Vec4 offsetX;
    Vec4 offsetY;
    HALVIK_RECORD(CameraFX_Bloom, scaleFactor, offsetFactor, downScaleMaterial, blurMaterial, postMaterial)
};

} // namespace Halvik::Effects
