#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

inline namespace Engine {
namespace {

bool isOpen = false;

void LogAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format, ...)
{
    constexpr std::size_t LongestLine = 512;
    char text[LongestLine];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA: {}", text);
}

/// ALSA writes to standard error about every way to a sound card that it tries and does not find: on a machine with
/// none, eight lines before each launch. OpenAL loads the same library, so a handler set here takes those words to the
/// log instead. Without ALSA there is nothing to quieten.
void QuietenAlsa()
{
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // Kept open for the life of the process, as OpenAL keeps it.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (alsa)
        if (const auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(LogAlsaError);
}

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
    QuietenAlsa();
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
