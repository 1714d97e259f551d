#include "engine/audio/output/DeviceVoice.h"

#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alext.h>

inline namespace Engine {
namespace {

/// At 44.1 kHz a piece lasts 0.19 s and a full queue 4.5 s.
constexpr std::size_t PieceFrames = 8192;
constexpr int QueueLength = 24;
/// Enough to gain on a sound at thrice its pitch and ten frames a second.
constexpr int PiecesPerUpdate = 2;

} // namespace

std::unique_ptr<Voice> DeviceVoice::Create(Shared<AudioClip> clip)
{
    ALuint source = 0;
    if (AudioDevice::IsOpen())
        alGenSources(1, &source);
    return source != 0 ? std::make_unique<DeviceVoice>(source, std::move(clip)) : nullptr;
}

DeviceVoice::DeviceVoice(unsigned source, Shared<AudioClip> clip)
    : source{source},
      clip{std::move(clip)},
      decoder{this->clip->OpenDecoder()},
      buffers(QueueLength),
      piece(PieceFrames * decoder->GetFormat().channels)
{
    alGenBuffers(QueueLength, buffers.data());
    idleBuffers = buffers;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

DeviceVoice::~DeviceVoice()
{
    // Closing the device has freed them already.
    if (!AudioDevice::IsOpen())
        return;
    alDeleteSources(1, &source);
    alDeleteBuffers(QueueLength, buffers.data());
}

bool DeviceVoice::Update(const Settings& settings, float /*seconds*/)
{
    if (!AudioDevice::IsOpen())
        return false;
    Apply(settings);
    if (settings.paused)
        return true;
    // Read before reclaiming: a source that stopped in between would still hold played pieces, and repeat them.
    const bool isSounding = Query(AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayed();
    for (int i = 0; i < PiecesPerUpdate && !idleBuffers.empty(); ++i)
        QueuePiece(settings.loop);
    const bool hasMore = Query(AL_BUFFERS_QUEUED) > 0;
    if (hasMore && !isSounding)
        alSourcePlay(source);
    return hasMore;
}

int DeviceVoice::Query(int property) const
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void DeviceVoice::Apply(const Settings& settings)
{
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcef(source, AL_SOURCE_RADIUS, settings.radius);
    // OpenAL looks down its negative z axis.
    alSource3f(source, AL_POSITION, settings.position.x, settings.position.y, -settings.position.z);
    if (settings.paused)
        alSourcePause(source);
}

void DeviceVoice::ReclaimPlayed()
{
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
}

void DeviceVoice::QueuePiece(bool loop)
{
    const std::size_t samples = Decode(loop);
    if (samples == 0)
        return;
    const AudioDecoder::Format& format = decoder->GetFormat();
    alBufferData(idleBuffers.back(), format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece.data(),
                 static_cast<ALsizei>(samples * sizeof piece[0]), format.sampleRate);
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    idleBuffers.pop_back();
}

/// Fills the piece, going round a loop as often as that takes.
std::size_t DeviceVoice::Decode(bool loop)
{
    std::size_t filled = decoder->Read(piece);
    while (loop && filled < piece.size()) {
        decoder->Rewind();
        const std::size_t more = decoder->Read(std::span{piece}.subspan(filled));
        if (more == 0)
            break;
        filled += more;
    }
    return filled;
}

} // namespace Engine
