/*
 * Draws the chart and eases it in Update, where the drawn heights and power chase the values set
 * from outside, which BuildMesh never reads directly.
 */
#include "garage/upgrade/UiUpgradeWndowChart.h"

#include "core/helpers/TransformEx.h"
#include "engine/canvas/drawing/CanvasMesh.h"

HALVIK_REGISTER(UiUpgradeWndowChart)

namespace {

constexpr float EaseRate = 2;
/// Four columns, and the slopes between them.
constexpr int SegmentCount = 7;

} // namespace

// Even segments are columns and odd ones slopes: segment 2 has both edges in column 1 and is flat,
// while segment 3 runs from column 1 to column 2.
void UiUpgradeWndowChart::BuildMesh(CanvasMesh& mesh)
{
    const Rect rect = AsRect()->LocalRect();
    const auto corner = [&](int edge, float height, Color tint) {
        const Vec2 share{static_cast<float>(edge) / SegmentCount, Clamp01(height)};
        return CanvasVertex{.position = rect.min + rect.Size() * share, .color = tint};
    };

    mesh.SetTexture(nullptr);
    for (int left = 0; left < SegmentCount; ++left) {
        const int right = left + 1;
        const Color columnColor = left / 2 == selectedType ? selectedColor : columnsColor;
        const Color tint = left % 2 == 0 ? columnColor : color;
        mesh.AddQuad({corner(left, 0, tint), corner(left, heights[left / 2], tint),
                      corner(right, heights[right / 2], tint), corner(right, 0, tint)});
    }
}

void UiUpgradeWndowChart::Update()
{
    // Covers a share of the remaining distance: a frame of 0.02 seconds gives 0.04, so a gap of
    // 100 shrinks by 4.
    const float step = EaseRate * Time::Delta();
    heights = Lerp(heights, levels, step);
    if (Approximately(currPower, currentPower))
        return;

    currPower = Lerp(currPower, currentPower, step);
    TransformEx::SetAnchordPositionY(currPowerLine, AsRect()->Height() * InverseLerp(0, maxPower, currPower));
    currPowerLabel->SetFormatedText(RoundToInt(currPower));
    maxPowerLabel->SetFormatedText(RoundToInt(maxPower));
}
