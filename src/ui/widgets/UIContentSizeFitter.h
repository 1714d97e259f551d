#pragma once

#include "core/dev/Attributes.h"
#include "engine/scene/RectTransform.h"

namespace Halvik {

/// Stacks the active children of a list, and makes the list as high as they reach.
class UIContentSizeFitter final : public Component {
public:
    /// Flags. Automatic performs in every frame.
    enum class Option { Automatic = 1, ItemPosition = 2, ContentSize = 4 };

    void Perform();

    Option options{};
    /// Before the first child and after the last.
    float padding = 0;
    float space = 0;
    /// How much further in each child stands than the one before.
    float vPading = 0;

private:
    void Update() override;
    void PositionItems();
    void FitSize();

    HALVIK_FIELDS(UIContentSizeFitter, Component, options, padding, space, vPading)
    HALVIK_ATTRIBUTES({"options", EnumFlagAttribute{}})
};

} // namespace Halvik
