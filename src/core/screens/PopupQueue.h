#pragma once

#include "core/screens/Base.h"

namespace Halvik {

/// Holds prompts that must not overlap, and runs them in order, one a frame at most, only while no popup is open. The
/// first scene carries the one component that serves the queue.
class PopupQueue final : public Base {
public:
    /// The delay counts only game time in which the command is first in line and no popup is open.
    static void Add(float delay, Action func);

private:
    void Update() override;

    float delayCounter = 0;
};

} // namespace Halvik
