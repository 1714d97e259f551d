#pragma once

#include "engine/render/Texture.h"

namespace Halvik::Effects {

/// The colour look-up textures, an asset named after the type and loaded on first use.
class CameraFX_Luts final : public Asset {
public:
    /// Throws when the asset is missing.
    static CameraFX_Luts& Instance();
    static int Count();
    /// The index wraps round; null when there are none.
    static Shared<Texture> Get(int index);

    std::vector<Shared<Texture>> lutTextures;
    HALVIK_FIELDS(CameraFX_Luts, Asset, lutTextures)
};

} // namespace Halvik::Effects
