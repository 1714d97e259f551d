#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// The ears in the scene. Of those that are enabled the latest counts; with none, they are at the origin.
class AudioListener final : public Component {
public:
    /// Scales every source that does not ignore it, from the end of this frame on. From 0 to 1.
    static float Volume();
    static void SetVolume(float value);
    /// Holds every source that does not ignore it.
    static bool IsPaused();
    static void SetPaused(bool value);

    /// Where a point of the world lies from the listener, in metres whatever the scale of its object.
    static Vec3 Locate(Vec3 point);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
