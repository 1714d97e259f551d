/*
 * Passes a frame through three stages: it is sampled down into one small texture, blurred across
 * into a second and down again into the first, and drawn from there onto the frame. Each blur
 * round ends in the first texture, which the last step relies on.
 */
#include "ui/effects/CameraFX_Bloom.h"

#include "engine/render/Graphics.h"

namespace Halvik::Effects {
namespace {

constexpr int BlurRounds = 2;

void Sample(const Shared<RenderTexture>& from, const Shared<RenderTexture>& to, Material& material, Vec4 offsets)
{
    static const ShaderName offsetName{"_Offset"};
    // Set before each draw, because the blur material serves both directions in turn.
    material.SetVector(offsetName, offsets);
    Graphics::Blit(from, to, &material);
}

} // namespace

void CameraFX_Bloom::Apply(const Shared<RenderTexture>& frame)
{
    if (!downScaleMaterial || !blurMaterial || !postMaterial || scaleFactor < 1)
        return;
    // A frame of 1920 by 1080 with a factor of 16 gives 120 by 67.
    const Vec2i size = glm::max(frame->Size() / scaleFactor, 1);
    const Vec2 halfBlock = 0.5f * static_cast<float>(scaleFactor) / Vec2{frame->Size()};
    const Vec2 step = offsetFactor / Vec2{size};
    offset = {halfBlock.x, halfBlock.y, halfBlock.x, -halfBlock.y};
    offsetX = {step.x, 0, step.x * 2, 0};
    offsetY = {0, step.y, 0, step.y * 2};

    const auto first = RenderTexture::Temporary(size);
    const auto second = RenderTexture::Temporary(size);
    Sample(frame, first, *downScaleMaterial, offset);
    for (int round = 0; round < BlurRounds; ++round) {
        Sample(first, second, *blurMaterial, offsetX);
        Sample(second, first, *blurMaterial, offsetY);
    }
    Graphics::Blit(first, frame, postMaterial.get());
}

} // namespace Halvik::Effects
