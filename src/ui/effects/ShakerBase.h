#pragma once

#include "engine/scene/Component.h"

namespace Halvik::Widgets {

/// Makes an object tremble for a while, fading over the last second, and then puts it back exactly where it was. The
/// base shakes the scale. A part whose range is zero is never touched.
///
/// The motion runs in game time and the countdown in real time, so a pause freezes a shake but does not prolong it.
/// A shaker is enabled only while it shakes.
class ShakerBase : public Component {
public:
    enum class Mode { Sinus, Perlin };

    /// Every shaker that has started, or those whose object has the tag.
    static void ShakeAll(float seconds);
    static void ShakeAll(float seconds, std::string_view tag);

    /// A shake in progress takes the new duration and keeps its rest pose.
    void Shake(float seconds);

    bool IsReferenceAvailable() const { return target; }
    float Timer() const { return (Time::Now() + timeOffset) * speed; }

    static Vec3 RandomBySinus(float time, Vec3 range);
    static Vec3 RandomByPerlin(float time, Vec3 range);
    /// In −1..1.
    static float PerlinNoise(float x, float y);

    /// By default the shaker's own object.
    Ref<SceneObject> target;
    Mode mode = Mode::Sinus;
    float speed = 8;
    Vec3 scaleRange;

protected:
    // These run only while there is a target.
    virtual void BeforeShake();
    virtual void Shaking();
    virtual void AfterShake();

    /// Falls from 1 to 0 over the last second.
    float Strength() const { return std::min(shakeTime, 1.0f); }
    /// One swing for all axes, in −1..1, scaled by the strength.
    float Swing() const;

private:
    void OnCreate() override;
    Task Start() override;
    void Update() override;
    void OnDestroy() override;

    static inline std::vector<ShakerBase*> all;

    float timeOffset = 0;
    float shakeTime = 0;
    bool isShaking = false;
    Vec3 initialScale{1};
    HALVIK_FIELDS(ShakerBase, Component, target, mode, speed, scaleRange)
};

} // namespace Halvik::Widgets
