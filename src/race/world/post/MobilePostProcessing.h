#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

/// The race camera's image effect: bloom, blur, a colour filter, chromatic aberration, lens distortion and a vignette,
/// all in one pass over the picture. While none of them is on, the camera skips it.
class MobilePostProcessing final : public Component, public IImageEffect {
public:
    bool HasWork() const override;
    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override;

    /// Compiles the shaders for blur and distortion in every combination, so that no frame of a race has to.
    void WarmUp();

    // The settings share their names with the shader's properties.
    bool Blur = false;
    float BlurAmount = 0;
    bool Bloom = false;
    /// Screens the bloom over the picture instead of adding it.
    bool hvBloom = false;
    Engine::Color BloomColor = Engine::Color::White;
    float BloomAmount = 1;
    float BloomDiffuse = 1;
    float BloomThreshold = 0;
    float BloomSoftness = 0;
    bool ImageFiltering = false;
    Engine::Color Color = Engine::Color::White;
    float Contrast = 0;
    float Brightness = 0;
    float Saturation = 0;
    float Exposure = 0;
    float Gamma = 0;
    float Sharpness = 0;
    bool ChromaticAberration = false;
    float Offset = 0;
    float FishEyeDistortion = 0;
    float GlitchAmount = 0;
    bool Distortion = false;
    float LensDistortion = 0;
    bool Vignette = false;
    Engine::Color VignetteColor = Engine::Color::Black;
    float VignetteAmount = 0;
    float VignetteSoftness = 0.0001f;
    Shared<Material> material;

private:
    void ApplyBloom();
    void ApplyBlur();
    void ApplyFilter();
    void ApplyChromaticAberration();
    void ApplyDistortion();
    void ApplyVignette();
    /// Counts the passes for an amount of blur, and answers how far apart their taps lie.
    float PlanPasses(float amount);
    /// Null for more passes than there is a plan for.
    Shared<Texture> BlurredCopy(const Shared<RenderTexture>& source) const;

    HALVIK_FIELDS(MobilePostProcessing, Component, Blur, BlurAmount, Bloom, hvBloom, BloomColor, BloomAmount,
                  BloomDiffuse, BloomThreshold, BloomSoftness, ImageFiltering, Color, Contrast, Brightness, Saturation,
                  Exposure, Gamma, Sharpness, ChromaticAberration, Offset, FishEyeDistortion, GlitchAmount, Distortion,
                  LensDistortion, Vignette, VignetteColor, VignetteAmount, VignetteSoftness, material)

    int numberOfPasses = 3;
};
