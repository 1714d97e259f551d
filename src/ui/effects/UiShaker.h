#pragma once

#include "ui/effects/ShakerBase.h"

namespace Halvik::Widgets {

/// Shakes the size of an interface rectangle as well as its scale.
class UiShaker final : public ShakerBase {
public:
    /// From one extreme to the other.
    Vec2 sizeRange;

private:
    void BeforeShake() override;
    void Shaking() override;
    void AfterShake() override;

    /// Relative to the anchors.
    Vec2 initialSize;
    HALVIK_FIELDS(UiShaker, ShakerBase, sizeRange)
};

} // namespace Halvik::Widgets
