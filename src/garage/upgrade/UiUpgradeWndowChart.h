#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/RectTransform.h"
#include "ui/localization/LocalText.h"

/// The four upgrade levels as columns joined by slopes, under a line at the car's power. All of it eases towards the
/// values that it is given. The slopes take the graphic's own colour.
class UiUpgradeWndowChart final : public Graphic {
public:
    void BuildMesh(CanvasMesh& mesh) override;

    /// The highlighted column, from the left.
    int selectedType = 0;
    float maxPower = 0;
    float currentPower = 0;
    /// From 0 to 1, from the left: body, steering, nitro and speed.
    Vec4 levels;

private:
    void Update() override;

    Ref<Halvik::Localization::LocalText> maxPowerLabel;
    /// Anchored to the chart's bottom.
    Ref<RectTransform> currPowerLine;
    Ref<Halvik::Localization::LocalText> currPowerLabel;
    Color columnsColor = Color::White;
    Color selectedColor = Color::White;
    Vec4 heights;
    float currPower = 0;
    HALVIK_FIELDS(UiUpgradeWndowChart, Graphic, maxPowerLabel, currPowerLine, currPowerLabel, columnsColor,
                  selectedColor)
};
