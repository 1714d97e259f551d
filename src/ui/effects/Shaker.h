#pragma once

#include "ui/effects/ShakerBase.h"

namespace Halvik::Widgets {

/// Shakes the local position and rotation as well as the scale.
class Shaker final : public ShakerBase {
public:
    /// Degrees from one extreme to the other.
    Vec3 rotateRange;
    Vec3 moveRange;

private:
    void BeforeShake() override;
    void Shaking() override;
    void AfterShake() override;
    Vec3 Offset(Vec3 range) const;

    Vec3 initialPosition;
    Quat initialRotation;
    HALVIK_FIELDS(Shaker, ShakerBase, rotateRange, moveRange)
};

} // namespace Halvik::Widgets
