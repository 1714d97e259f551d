/*
 * Holds the volume, the pause and the stack of enabled listeners, which are shared by all sources.
 */
#include "engine/audio/AudioListener.h"

inline namespace Engine {
namespace {

float volume = 1;
bool isPaused = false;
std::vector<const AudioListener*> listeners;

} // namespace

HALVIK_REGISTER(AudioListener)

float AudioListener::Volume()
{
    return volume;
}

void AudioListener::SetVolume(float value)
{
    volume = Clamp01(value);
}

bool AudioListener::IsPaused()
{
    return isPaused;
}

void AudioListener::SetPaused(bool value)
{
    isPaused = value;
}

Vec3 AudioListener::Locate(Vec3 point)
{
    if (listeners.empty())
        return point;
    // Undoes the turn but not the scale: with ears at (1, 0, 0), turned 180 degrees about y, (3,
    // 0, 0) becomes (-2, 0, 0).
    const SceneObject& ears = listeners.back()->Owner();
    return glm::inverse(ears.Rotation()) * (point - ears.Position());
}

void AudioListener::OnEnable()
{
    listeners.push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(listeners, this);
}

} // namespace Engine
