#include "race/world/post/MobilePostProcessing.h"

#include "engine/base/Types.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

#include <vector>

HALVIK_REGISTER(MobilePostProcessing)

namespace {

constexpr int BlurPass = 0, FinalPass = 1, DoubleBlurPass = 2;

/// What a step of the blur divides the picture's size by, and whether it takes two steps at once at that size: down to
/// it and up again by half, which the finished picture's smooth read of the blurred copy makes up for.
struct BlurStep {
    int divisor = 0;
    bool isDouble = false;
};

/// The steps for one to four passes; a divisor of 0 ends a plan.
constexpr BlurStep BlurPlans[][5] = {{{2}}, {{4}, {2}}, {{4}, {8, true}}, {{4}, {8}, {16}, {8, true}}};

struct ShaderNames {
    ShaderName blurTex{"_BlurTex"}, blurAmount{"_BlurAmount"}, bloomColor{"_BloomColor"}, bloomDiffuse{"_BloomDiffuse"},
        bloomData{"_BloomData"}, color{"_Color"}, contrast{"_Contrast"}, brightness{"_Brightness"},
        saturation{"_Saturation"}, centralFactor{"_CentralFactor"}, sideFactor{"_SideFactor"}, offset{"_Offset"},
        fishEye{"_FishEye"}, lensDistortion{"_LensDistortion"}, vignetteColor{"_VignetteColor"},
        vignetteAmount{"_VignetteAmount"}, vignetteSoftness{"_VignetteSoftness"};
    ShaderName bloom{"BLOOM"}, hvBloom{"HVBLOOM"}, blur{"BLUR"}, chroma{"CHROMA"}, filter{"FILTER"}, sharpen{"SHARPEN"},
        distortion{"DISTORTION"};
};

const ShaderNames& Names()
{
    static const ShaderNames names;
    return names;
}

/// Draws the blur's steps with no keyword on but the blur's own, the only one that they read: those of the finished
/// picture, left on, would each make them programs of their own that draw the same.
template <class Steps>
void WithStepKeywords(Material& material, Steps steps)
{
    const std::vector<ShaderName> finishing{material.Keywords().begin(), material.Keywords().end()};
    for (const ShaderName& keyword : finishing)
        material.SetKeyword(keyword, keyword == Names().blur);
    steps();
    for (const ShaderName& keyword : finishing)
        material.SetKeyword(keyword, true);
}

/// Mostly near 0, with sudden peaks where four unrelated waves meet.
float GlitchStrength(float seconds)
{
    const auto wave = [seconds](float rate) { return 0.25f * std::sin(rate * seconds) + 0.5f; };
    const float strength = wave(27) * wave(19) * (std::sin(6 * seconds) + 1) * wave(16);
    return strength * strength * strength;
}

} // namespace

bool MobilePostProcessing::HasWork() const
{
    return Blur || Bloom || ImageFiltering || ChromaticAberration || Distortion || Vignette;
}

void MobilePostProcessing::OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination)
{
    ApplyBloom();
    ApplyBlur();
    if (Blur && BlurAmount <= 0)
        material->SetTexture(Names().blurTex, source);
    else if (Blur || Bloom)
        material->SetTexture(Names().blurTex, BlurredCopy(source));
    ApplyFilter();
    ApplyChromaticAberration();
    ApplyDistortion();
    ApplyVignette();
    Graphics::Blit(source, destination, material.get(), FinalPass);
    // Only now may the blurred picture go back to the pool.
    material->SetTexture(Names().blurTex, nullptr);
}

void MobilePostProcessing::WarmUp()
{
    for (const bool blurs : {true, false}) {
        material->SetKeyword(Names().blur, blurs);
        // The blur's steps are the same with the distortion or without it.
        if (blurs) {
            WithStepKeywords(*material, [&] {
                Graphics::WarmUp(*material, BlurPass);
                Graphics::WarmUp(*material, DoubleBlurPass);
            });
        }
        for (const bool distorts : {true, false}) {
            material->SetKeyword(Names().distortion, distorts);
            Graphics::WarmUp(*material, FinalPass);
        }
    }
}

float MobilePostProcessing::PlanPasses(float amount)
{
    const float passes = amount * static_cast<float>(std::size(BlurPlans));
    numberOfPasses = std::max(1, CeilToInt(passes));
    // Each further pass starts again from half the spread, which keeps the blur growing smoothly.
    return numberOfPasses > 1 ? (passes - std::floor(passes - 0.001f)) * 0.5f + 0.5f : passes;
}

Shared<Texture> MobilePostProcessing::BlurredCopy(const Shared<RenderTexture>& source) const
{
    if (numberOfPasses > static_cast<int>(std::size(BlurPlans)))
        return nullptr;
    Shared<RenderTexture> image = source;
    const auto step = [&](int divisor, int pass) {
        Shared<RenderTexture> next = RenderTexture::Temporary(glm::max(source->Size() / divisor, 1));
        Graphics::Blit(image, next, material.get(), pass);
        image = std::move(next);
    };
    WithStepKeywords(*material, [&] {
        for (const BlurStep& planned : BlurPlans[numberOfPasses - 1]) {
            if (planned.divisor == 0)
                break;
            if (planned.isDouble && Blur) {
                step(planned.divisor, DoubleBlurPass);
            } else {
                // The bloom's diffusion takes each step alone.
                step(planned.divisor, BlurPass);
                if (planned.isDouble)
                    step(planned.divisor / 2, BlurPass);
            }
        }
    });
    return image;
}

void MobilePostProcessing::ApplyBloom()
{
    material->SetKeyword(Names().bloom, Bloom);
    material->SetKeyword(Names().hvBloom, Bloom && hvBloom);
    if (!Bloom)
        return;
    const float knee = BloomThreshold * BloomSoftness;
    material->SetColor(Names().bloomColor, BloomColor * BloomAmount);
    material->SetFloat(Names().bloomDiffuse, PlanPasses(BloomDiffuse));
    material->SetVector(Names().bloomData,
                        {BloomThreshold, BloomThreshold - knee, 2 * knee, 1 / (4 * knee + 0.00001f)});
}

void MobilePostProcessing::ApplyBlur()
{
    material->SetKeyword(Names().blur, Blur);
    if (Blur)
        material->SetFloat(Names().blurAmount, PlanPasses(BlurAmount));
}

void MobilePostProcessing::ApplyFilter()
{
    // The centre outweighs its four neighbours by exactly 1.
    constexpr float SideWeight = 0.8f;
    material->SetKeyword(Names().filter, ImageFiltering);
    material->SetKeyword(Names().sharpen, ImageFiltering && Sharpness > 0);
    if (!ImageFiltering)
        return;
    material->SetColor(Names().color, Color * (std::exp2(Exposure) - Gamma));
    material->SetFloat(Names().contrast, Contrast + 1);
    material->SetFloat(Names().brightness, Brightness * 0.5f - Contrast);
    material->SetFloat(Names().saturation, Saturation + 1);
    material->SetFloat(Names().centralFactor, Sharpness * 4 * SideWeight + 1);
    material->SetFloat(Names().sideFactor, Sharpness * SideWeight);
}

void MobilePostProcessing::ApplyChromaticAberration()
{
    constexpr float OffsetScale = 10, GlitchScale = 200, FishEyeScale = 0.1f;
    material->SetKeyword(Names().chroma, ChromaticAberration);
    if (!ChromaticAberration)
        return;
    const float glitch = std::max(GlitchAmount, 0.0f) * GlitchStrength(static_cast<float>(Time::SinceStartup()));
    material->SetFloat(Names().offset, glitch * GlitchScale + Offset * OffsetScale);
    material->SetFloat(Names().fishEye, FishEyeDistortion * FishEyeScale);
}

void MobilePostProcessing::ApplyDistortion()
{
    material->SetKeyword(Names().distortion, Distortion);
    if (Distortion)
        material->SetFloat(Names().lensDistortion, -LensDistortion);
}

void MobilePostProcessing::ApplyVignette()
{
    constexpr float BeyondTheCorners = 0.999f;
    if (Vignette)
        material->SetColor(Names().vignetteColor, VignetteColor);
    material->SetFloat(Names().vignetteAmount, Vignette ? 1 - VignetteAmount : 1);
    material->SetFloat(Names().vignetteSoftness, Vignette ? 1 - VignetteSoftness - VignetteAmount : BeyondTheCorners);
}
