#pragma once

#include "engine/scene/Animation.h"

namespace Halvik {

/// Plays the clips of an Animation by id, or draws one from a weighted group. The clip that was started last is never
/// restarted. Each operation answers the clip, or null when there is none.
class SimpleAnimation final : public Component {
public:
    /// What a draw does while a clip of the same group is still running.
    enum class Mode { StopPrevious, DiscardNext };

    struct AnimationData {
        std::string name;
        int id = 0;
        int group = 0;
        int chance = 1;
        HALVIK_RECORD(AnimationData, name, id, group, chance)
    };

    static constexpr float CrossFadeTime = 0.1f;

    const AnimationClip* Play(const AnimationData& anim);
    const AnimationClip* PlayById(int id);
    const AnimationClip* PlayRandom(int group, Mode mode = Mode::StopPrevious);

    void Validate() const override;

private:
    void Update() override { animLength -= Time::Delta(); }
    void BuildPool(int group);
    const AnimationClip* RestartTimer();

    Ref<Animation> target;
    std::vector<AnimationData> animations;

    /// The entries of the last group, each as many times as its chance.
    std::vector<const AnimationData*> groups;
    const AnimationClip* lastState = nullptr;
    int lastId = -1;
    int lastGroup = -1;
    /// Seconds left of the last clip.
    float animLength = -1;
    HALVIK_FIELDS(SimpleAnimation, Component, target, animations)
};

} // namespace Halvik
