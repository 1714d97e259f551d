#pragma once

#include "engine/scene/Component.h"

namespace Halvik {

/// A gradient that a template sets and code looks colours up in.
class UIGradientColor final : public Component {
public:
    Color Evaluate(float t) const { return gradient.Evaluate(t); }
    Color Evaluate(float value, float max) const;

    Gradient gradient;
    HALVIK_FIELDS(UIGradientColor, Component, gradient)
};

} // namespace Halvik
