#include "core/helpers/TransformEx.h"
#include "race/RaceInfo.h"

/// Explains the steering of this race: of its three children it shows the one for normal, easy or tilt steering.
class UiSteeringLegend final : public Component {
    void OnEnable() override { TransformEx::SetActiveChild(this, static_cast<int>(RaceInfo::specs.steering) - 1); }
};

HALVIK_REGISTER(UiSteeringLegend)
