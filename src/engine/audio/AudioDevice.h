#pragma once

#include "engine/base/Maths.h"

#include <memory>
#include <span>

inline namespace Engine {

/// Where sound goes. At most one exists at a time; while none does, the game is silent and otherwise behaves the same.
/// Sounds that began on it end with it. Main thread only.
class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    /// The system's sound output, or null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device that is heard only through Render, and whose time passes only there.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    static bool IsOpen();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Holds all sound where it is, as while the window is minimised.
    void SetSuspended(bool suspended);
    /// Mixes the next frames of a loopback device: x is the left channel and y the right.
    void Render(std::span<Vec2> frames);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> Start(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> handles;
};

} // namespace Engine
