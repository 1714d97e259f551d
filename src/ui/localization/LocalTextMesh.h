#pragma once

#include "engine/canvas/TextMesh.h"
#include "ui/localization/LocalText.h"

namespace Halvik::Localization {

/// The localised label of the world. It neither wraps nor resizes, and shapes Persian whatever autoShape says.
class LocalTextMesh final : public LocalText {
public:
    Engine::Color Color() const override { return displayText->color; }
    void SetColor(Engine::Color value) override { displayText->color = value; }
    /// Both throw: a text mesh has no anchor.
    TextAnchor Alignment() const override;
    void SetAlignment(TextAnchor value) override;

    void DisplayText() override;
    void UpdateRectSize() override {}

    Ref<TextMesh> displayText;

private:
    void SetFontSize(int size) override { displayText->fontSize = size; }

    HALVIK_FIELDS(LocalTextMesh, LocalText, displayText)
};

} // namespace Halvik::Localization
