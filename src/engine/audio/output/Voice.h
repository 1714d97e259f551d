#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Maths.h"

inline namespace Engine {

/// One clip while it plays; destroying the voice stops it. Without a device a voice only keeps time, so that the game
/// sees sounds end when they would have.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        Vec3 position{};  ///< In the listener's space. A sound at the listener comes from all round.
        float radius = 0; ///< Nearer than this the sound begins to surround the listener.
    };

    /// It begins to sound at its first update, so settings made after it was created hold from the first sample.
    static std::unique_ptr<Voice> Create(Shared<AudioClip> clip);
    virtual ~Voice() = default;

    /// Call once a frame with the real time that has passed. False once the clip has ended.
    virtual bool Update(const Settings& settings, float seconds) = 0;
};

} // namespace Engine
