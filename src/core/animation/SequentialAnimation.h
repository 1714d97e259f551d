#pragma once

#include "engine/scene/Animation.h"

namespace Halvik {

/// Plays a list of clips round and round, beginning with the second: the first is the target's own to start.
class SequentialAnimation final : public Component {
public:
    struct AnimationData {
        std::string name;
        HALVIK_RECORD(AnimationData, name)
    };

    /// Null for an unknown name.
    const AnimationClip* Play(const AnimationData& anim);

private:
    void Update() override;

    Ref<Animation> target;
    std::vector<AnimationData> animations;
    std::size_t currIndex = 0;
    HALVIK_FIELDS(SequentialAnimation, Component, target, animations)
};

} // namespace Halvik
