#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

inline namespace Engine {
namespace {

bool isOpen = false;

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault()
{
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    return Start(std::move(handles), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    constexpr ALCint Attributes[]{ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  LoopbackRate,
                                  0};
    auto handles = std::make_unique<Handles>();
    handles->device = alcLoopbackOpenDeviceSOFT(nullptr);
    return Start(std::move(handles), Attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Handles> handles, const int* attributes)
{
    if (handles->device)
        handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        Log::Info("No sound output was found; the game runs silent.");
        return nullptr;
    }
    // Sources work out for themselves how they fade with distance.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>{new AudioDevice{std::move(handles)}};
}

bool AudioDevice::IsOpen()
{
    return isOpen;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles{std::move(handles)}
{
    isOpen = true;
}

AudioDevice::~AudioDevice()
{
    isOpen = false;
}

void AudioDevice::SetSuspended(bool suspended)
{
    if (suspended)
        alcDevicePauseSOFT(handles->device);
    else
        alcDeviceResumeSOFT(handles->device);
}

void AudioDevice::Render(std::span<Vec2> frames)
{
    alcRenderSamplesSOFT(handles->device, frames.data(), static_cast<ALCsizei>(frames.size()));
}

} // namespace Engine
