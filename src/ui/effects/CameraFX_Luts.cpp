/*
 * Serves colour tables from one shared asset, which both Count and Get reach through Instance.
 */
#include "ui/effects/CameraFX_Luts.h"

#include "engine/assets/Resources.h"

namespace Halvik::Effects {

HALVIK_REGISTER(CameraFX_Luts)

CameraFX_Luts& CameraFX_Luts::Instance()
{
    return *Ref{Resources::Load<CameraFX_Luts>("CameraFX_Luts").get()};
}

int CameraFX_Luts::Count()
{
    return static_cast<int>(Instance().lutTextures.size());
}

Shared<Texture> CameraFX_Luts::Get(int index)
{
    const auto& textures = Instance().lutTextures;
    // With three textures, index 4 gives the second. The check for none also prevents a remainder
    // by zero.
    return textures.empty() ? nullptr : textures[static_cast<std::size_t>(index) % textures.size()];
}

} // namespace Halvik::Effects
