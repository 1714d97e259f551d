#include "engine/base/Random.h"
#include "engine/base/Types.h"
#include "engine/scene/Component.h"
#include "race/world/road/RoadPresenter.h"

/// Keeps an object on the middle of the road as its piece is recycled, for what no shader bends.
class RoadAlignment final : public Component {
    Task Start() override
    {
        // Each has its own pace, so that they do not all move in the same frame.
        const float wait = Random::Shared().Float(0.75f, 1);
        for (;;) {
            Vec3 position, forward;
            RoadPresenter::GetTransform(Owner().Position().z, position, forward);
            Owner().SetPosition(position);
            Owner().SetForward(forward);
            co_await RealSeconds(wait);
        }
    }
};

HALVIK_REGISTER(RoadAlignment)
