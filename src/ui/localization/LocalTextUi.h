#pragma once

#include "ui/localization/LocalText.h"

namespace Halvik::Localization {

/// The localised label of the interface. Its target is on the same object, or stretched inside it with a margin.
class LocalTextUi final : public LocalText {
public:
    Engine::Color Color() const override { return target->color; }
    void SetColor(Engine::Color value) override { target->color = value; }
    TextAnchor Alignment() const override { return target->alignment; }
    void SetAlignment(TextAnchor value) override { target->alignment = value; }

    void DisplayText() override;
    void UpdateRectSize() override;

    Ref<Label> target;

private:
    void SetFontSize(int size) override { target->fontSize = size; }
    void SetTextAndWrap(std::string text);

    HALVIK_FIELDS(LocalTextUi, LocalText, target)
};

} // namespace Halvik::Localization
