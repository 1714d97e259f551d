/*
 * Keeps the graphics choices in the preferences and turns the resolution step into a render scale.
 * SetResolution both stores and applies, while the other setters just store. Start sends the saved
 * step through SetResolution, so a stored value out of range is clamped and written back before it
 * takes effect.
 */
#include "ui/effects/CameraFX.h"

#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"

namespace Halvik::Effects {
namespace {

constexpr std::string_view ResolutionKey = "CameraFx.Resolution2";
constexpr std::string_view BloomKey = "CameraFx.Bloom";
constexpr std::string_view QualityKey = "CameraFx.Quality";
constexpr float ScalePerStep = -0.1f;

int FirstSeen(std::string_view key, int present)
{
    // A stored 0 counts as not yet seen. The first call saves the present value, and later calls
    // return that one even if the screen has changed size.
    if (Preferences::GetInt(key) == 0)
        Preferences::SetInt(key, present);
    return Preferences::GetInt(key);
}

} // namespace

HALVIK_REGISTER(CameraFX)

int CameraFX::Resolution()
{
    return Preferences::GetInt(ResolutionKey);
}

void CameraFX::SetResolution(int resolution)
{
    const int step = Clamp(resolution, 0, LowestResolution);
    StoreResolution(step);
    // Step 3 gives a scale of 0.7 and the last step, 8, gives 0.2, so the scale stays above zero.
    Screen::SetRenderScale(1 + static_cast<float>(step) * ScalePerStep);
}

void CameraFX::StoreResolution(int resolution)
{
    Preferences::SetInt(ResolutionKey, resolution);
}

int CameraFX::ScreenWidth()
{
    return FirstSeen("CameraFx.ScreenWidth", Screen::Size().x);
}

int CameraFX::ScreenHeight()
{
    return FirstSeen("CameraFx.ScreenHeight", Screen::Size().y);
}

bool CameraFX::Bloom()
{
    return Preferences::GetInt(BloomKey, 1) > 0;
}

void CameraFX::SetBloom(bool value)
{
    Preferences::SetInt(BloomKey, value ? 1 : 0);
}

int CameraFX::Quality()
{
    return Preferences::GetInt(QualityKey);
}

void CameraFX::SetQuality(int value)
{
    Preferences::SetInt(QualityKey, value);
}

Shared<RenderTexture> CameraFX::CreateBuffer(int width, int height, bool depth)
{
    // A small screen divided by a scale factor can come out as 0, hence the minimum of 1.
    return RenderTexture::Create({std::max(width, 1), std::max(height, 1)},
                                 depth ? RenderTexture::Depth::Buffer : RenderTexture::Depth::None);
}

Task CameraFX::Start()
{
    SetResolution(Resolution());
    return {};
}

} // namespace Halvik::Effects
