#pragma once

#include "engine/scene/RectTransform.h"

namespace Halvik {

/// On the content of a long list: keeps only those rows active that reach into the parent, which is the viewport.
class UIVerticalOptimizer final : public Component {
public:
    /// Switches each row's children in place of the row, which so keeps its room in a layout.
    bool manageChild = true;

private:
    void Update() override;

    HALVIK_FIELDS(UIVerticalOptimizer, Component, manageChild)
};

} // namespace Halvik
