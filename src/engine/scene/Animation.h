#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// One property of one object over time.
struct AnimationTrack {
    enum class Ease { Smooth, Linear, In, Out, OutBack, Step };

    /// Written [time, value]; the value is a number, a list of numbers or a colour.
    struct Key {
        float time = 0;
        Vec4 value;
    };

    Vec4 Evaluate(float time) const;

    /// By default the animation's own object.
    Ref<SceneObject> target;
    /// "position", "rotation", "scale", "at", "size", "active", or a number, vector or colour field of a component,
    /// such as "PanelGroup.alpha".
    std::string property;
    Ease ease = Ease::Smooth;
    std::vector<Key> keys;
    HALVIK_RECORD(AnimationTrack, target, property, ease, keys)
};

HALVIK_DECLARE_CODEC(AnimationTrack::Key);

struct AnimationClip {
    /// The time of the last key.
    float Length() const;

    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    HALVIK_RECORD(AnimationClip, name, loop, tracks)
};

/// Plays named clips, one at a time. A clip that ends leaves its last values.
class Animation final : public Component {
public:
    /// Null for an unknown name. The clip lives as long as this component.
    const AnimationClip* Clip(std::string_view name) const;

    /// From the beginning; no name means the first clip. False for an unknown name.
    bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }

    void Validate() const override;

    float speed = 1;

private:
    /// A track with the means to read and write its property.
    struct Binding {
        const AnimationTrack* track;
        Ref<Object> holder;
        std::function<Vec4()> get;
        std::function<void(Vec4)> set;
        Vec4 fadeFrom;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    Binding Bind(const AnimationTrack& track) const;
    void Apply();

    std::vector<AnimationClip> clips;
    /// Plays the first clip whenever the component is enabled.
    bool playOnEnable = false;
    bool unscaledTime = false;

    const AnimationClip* playing = nullptr;
    std::vector<Binding> bindings;
    float time = 0;
    float fadeTime = 0;
    HALVIK_FIELDS(Animation, Component, clips, playOnEnable, unscaledTime, speed)
};

} // namespace Engine
