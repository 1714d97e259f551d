/*
 * Plays clips from sources in a scene under a controlled clock and checks when they end and what
 * is heard. Run steps the scene, renders a frame's worth of samples if a device is open, and then
 * moves time on. Level builds on Run to turn the samples into one loudness for each channel. Tests
 * that listen must open the loopback device first, while the timing test also runs without one.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/output/AudioDecoder.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

constexpr float FrameSeconds = 0.02f;
constexpr const char* Horn = "Sounds/Horns/Horn1";
constexpr const char* Chime = "Sounds/Interface/Message";
constexpr const char* Tune = "Music/Overdrive";

class AudioTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The listener's volume is static and would carry over from a test that lowered it.
        AudioListener::SetVolume(1);
        Time::UseControlledClock(0);
        Time::BeginFrame();
    }

    // Runs before the fixture's members are destroyed, so the sources go while the device still
    // exists.
    void TearDown() override { World::Get().DestroyScene(true); }

    // The scene owns the source, so the reference holds until TearDown. If the clip cannot be
    // found, Play leaves the source silent.
    static AudioSource& Playing(const char* path, bool loop)
    {
        auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.SetClip(Resources::Load<AudioClip>(path));
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    /// Runs the game for a while and returns what was heard.
    std::vector<Vec2> Run(float seconds, float frameSeconds = FrameSeconds)
    {
        const auto samples = static_cast<std::size_t>(std::lround(frameSeconds * AudioDevice::LoopbackRate));
        // Rounded because a float quotient such as 0.44 / 0.02 can land just under 22 and would
        // lose a frame if cut off.
        std::vector<Vec2> heard(std::lround(seconds / frameSeconds) * samples);
        for (std::size_t at = 0; at < heard.size(); at += samples) {
            World::Get().Run(World::Step::LateUpdate);
            // Without a device the clock still moves, so sounds have to end by time alone.
            if (device)
                device->Render(std::span{heard}.subspan(at, samples));
            Time::Advance(frameSeconds);
            Time::BeginFrame();
        }
        return heard;
    }

    /// The level of each channel once a change of settings has taken hold.
    Vec2 Level()
    {
        // The first tenth of a second is thrown away, because a new setting takes a moment to
        // settle.
        Run(0.1f);
        const std::vector<Vec2> heard = Run(1);
        Vec2 power{};
        for (const Vec2& frame : heard)
            power += frame * frame;
        // The root of the mean square: a channel at 0.6 for half the frames and silent for the
        // rest gives the root of 0.18, about 0.42.
        return glm::sqrt(power / static_cast<float>(heard.size()));
    }

    std::unique_ptr<AudioDevice> device;
};

class AudioTimingTest : public AudioTest, public testing::WithParamInterface<bool> {};

TEST_P(AudioTimingTest, SoundsEndOnTimeWithAndWithoutADevice)
{
    if (GetParam())
        ASSERT_TRUE(device = AudioDevice::OpenLoopback());
    // Stopping the game's time must not stop the sounds.
    Time::SetScale(0);
    AudioSource& plain = Playing(Horn, false);
    AudioSource& looping = Playing(Horn, true);
    AudioSource& fast = Playing(Horn, false);
    // At double pitch the one-second clip lasts half a second, so it still plays at 0.44 and is
    // over at 0.60.
    fast.SetPitch(2);
    AudioSource& shots = Playing("Missing", true);
    EXPECT_FALSE(shots.IsPlaying());
    // A source without a clip can still play a single shot, and its loop setting does not repeat
    // that shot.
    shots.PlayOneShot(Resources::Load<AudioClip>(Chime));
    ASSERT_FLOAT_EQ(plain.Clip()->Length(), 1);

    Run(0.44f);
    EXPECT_TRUE(fast.IsPlaying());
    Run(0.16f);
    EXPECT_FALSE(fast.IsPlaying());

    // The pause holds plain at 0.6 seconds while the shot plays out. Afterwards 0.3 more brings
    // plain to 0.9, still playing, and another 0.2 takes it past its end.
    AudioListener::SetPaused(true);
    shots.SetIgnoreListenerPause(true);
    EXPECT_TRUE(shots.IsPlaying());
    Run(2);
    EXPECT_FALSE(shots.IsPlaying());
    AudioListener::SetPaused(false);

    Run(0.3f);
    EXPECT_TRUE(plain.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    looping.SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTimingTest, testing::Bool());

TEST_F(AudioTest, ListenerVolumeScalesOnlySourcesThatHeedIt)
{
    device = AudioDevice::OpenLoopback();
    AudioSource& source = Playing(Horn, true);
    const float full = Level().x;
    // The later checks divide by this level, so silence has to stop the test here.
    ASSERT_GT(full, 0.05f);

    source.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Both halves multiply to a quarter. Once the source ignores the listener, only its own half
    // remains.
    EXPECT_NEAR(Level().x / full, 0.25f, 0.01f);
    source.SetIgnoreListenerVolume(true);
    EXPECT_NEAR(Level().x / full, 0.5f, 0.01f);
    source.SetMute(true);
    EXPECT_LT(Level().x, 1e-4f);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance)
{
    device = AudioDevice::OpenLoopback();
    SceneObject& ears = SceneObject::Create("Ears").AddComponent<AudioListener>().Owner();
    ears.SetPosition({0, 0, 500});
    AudioSource& source = Playing(Horn, true);
    source.SetSpatialBlend(1);
    source.SetMinDistance(2);

    source.Owner().SetPosition({20, 0, 500});
    const Vec2 right = Level();
    EXPECT_GT(right.y, 3 * right.x);
    source.Owner().SetPosition({40, 0, 500});
    // Beyond the minimum distance the level falls with the inverse of the distance: 2 / 20 against
    // 2 / 40 is half.
    EXPECT_NEAR(Level().y / right.y, 0.5f, 0.02f);

    // Turned right round, the listener has the source on the left, so the channels trade places.
    ears.SetLocalEuler({0, 180, 0});
    const Vec2 turned = Level();
    EXPECT_GT(turned.x, 3 * turned.y);

    // The player's own engine lies a hand's breadth from the listener, and must not sit in one ear.
    source.Owner().SetPosition({0.1f, 0, 500});
    const Vec2 near = Level();
    EXPECT_NEAR(near.x / near.y, 1, 0.2f);
}

TEST_F(AudioTest, ATuneIsHeardSampleForSampleThroughAStallAndRoundItsLoop)
{
    device = AudioDevice::OpenLoopback();
    const Shared<AudioClip> clip = Playing(Tune, true).Clip();
    // A decoder of its own gives the expected samples from the start, apart from the playback.
    const auto decoder = clip->OpenDecoder();
    std::vector<std::int16_t> samples(decoder->GetFormat().frames * 2);
    ASSERT_EQ(decoder->Read(samples), samples.size());

    std::vector<Vec2> heard = Run(1);
    // A braced list is evaluated from left to right, so the single three-second frame, the stall,
    // comes before the run that passes the loop point.
    for (const std::vector<Vec2>& more : {Run(3, 3), Run(clip->Length(), 0.1f)})
        heard.insert(heard.end(), more.begin(), more.end());

    float worst = 0;
    for (std::size_t i = AudioDevice::LoopbackRate / 10; i < heard.size(); ++i) {
        // Two samples make a frame, and the remainder wraps round the loop: in a clip of 100
        // frames, heard frame 130 is sample 260 % 200 = 60, which is frame 30. This relies on the
        // clip having the loopback's rate.
        const std::size_t at = 2 * i % samples.size();
        worst = std::max(worst, glm::distance(heard[i], Vec2(samples[at], samples[at + 1]) / 32768.0f));
    }
    EXPECT_LT(worst, 1e-3f);
}

TEST_F(AudioTest, DamagedFilesAreRefused)
{
    const std::string wav = Resources::ReadFile(std::string{Horn} + ".wav").value();
    const std::string ogg = Resources::ReadFile(std::string{Chime} + ".ogg").value();
    const auto withByte = [&](std::size_t at, char value) { return std::string{wav}.replace(at, 1, 1, value); };
    // In a plain WAV header, byte 22 starts the channel count and byte 34 the bits per sample. The
    // cut at 44 leaves a header without sound.
    const std::string noChannels = withByte(22, 0);
    const std::string eightBits = withByte(34, 8);
    for (const std::string& bytes :
         {std::string{}, wav.substr(0, 30), wav.substr(0, 44), noChannels, eightBits, ogg.substr(0, 200)})
        EXPECT_THROW(AudioClip{bytes}, std::runtime_error);
}

} // namespace
