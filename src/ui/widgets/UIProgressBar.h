#pragma once

#include "core/screens/Base.h"

namespace Halvik {

/// A bar that is full at the width which it has when it is first set.
class UIProgressBar final : public Base {
public:
    /// A maximum of zero changes nothing.
    void Set(float value, float maxValue);

private:
    float initwidth = -1;
    HALVIK_FIELDS(UIProgressBar, Base, initwidth)
};

} // namespace Halvik
