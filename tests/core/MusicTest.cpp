/*
 * Plays two packaged horns through a scene's AudioManager and the framework's own player, and
 * reads the volume and clip of the source as time passes. The checks centre on fades and switches:
 * which call wins, when the clip changes, and what remains of sources and stored volumes.
 */
#include "core/CoreFixture.h"
#include "core/audio/AudioManager.h"
#include "core/audio/HalvikAudioManager.h"
#include "engine/audio/AudioListener.h"

namespace {

class Music : public CoreFixture {
protected:
    // Declared first because the two references below are taken from it. The empty third entry is
    // scene 2, which has nothing to play.
    SceneObject& object = Spawn(R"(AudioSource: {loop: true}
AudioManager:
  musicAudioSource: .
  myMusicClipDatasArr: [MusicClipsArr: [Sounds/Horns/Horn1], MusicClipsArr: [Sounds/Horns/Horn2], {}])");
    AudioManager& manager = *object.GetComponent<AudioManager>();
    AudioSource& source = *object.GetComponent<AudioSource>();
};

TEST_F(Music, ANewSceneFadesTheOldMusicOutAndItsOwnIn)
{
    AudioManager::SetMusicVolume(0.8f);
    Spawn("MusicPlayer: {sceneId: 0, isMenuMusic: true}");
    Spawn("MusicPlayer: {sceneId: 1, fadeDuration: 2}");
    Wait(1.9f);
    // The fade begins at about 2 seconds, and its duration of 2 is halved: a second down on Horn1,
    // a second up on Horn2. So 2.5 and 3.5 seconds both read half of 0.8.
    EXPECT_EQ(source.Volume(), 0.8f);
    Wait(0.6f);
    EXPECT_EQ(source.Clip()->Name(), "Horn1");
    EXPECT_NEAR(source.Volume(), 0.4f, 0.06f);
    Wait(1);
    EXPECT_EQ(source.Clip()->Name(), "Horn2");
    EXPECT_NEAR(source.Volume(), 0.4f, 0.06f);
    Wait(1);
    EXPECT_EQ(source.Volume(), 0.8f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Music, OnlyTheLatestFadeOutCallsBack)
{
    std::vector<int> finished;
    manager.StopMusic(5, [&] { finished.push_back(1); });
    manager.StopMusic(0, [&] { finished.push_back(2); });
    Step(2);
    AudioManager::PlaySceneMusic(0, 0);
    // Outlasts the 5 seconds of the first fade, which must neither call back nor lower the new
    // music.
    Wait(6);
    EXPECT_THAT(finished, testing::ElementsAre(2));
    EXPECT_EQ(source.Volume(), 1);
}

TEST_F(Music, SilencingLeavesTheStoredVolumesAlone)
{
    AudioManager::SetMusicEnable(false);
    AudioManager::SetFxEnable(false);
    EXPECT_TRUE(source.Mute());
    EXPECT_EQ(AudioListener::Volume(), 0);
    AudioManager::SetFxEnable(true);
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_EQ(AudioManager::MusicVolume(), 1);
}

TEST_F(Music, MissingClipsDoNoHarm)
{
    AudioManager::PlaySound(Shared<AudioClip>{});
    AudioManager::PlaySound(std::vector<Shared<AudioClip>>{});
    for (const int scene : {-1, 2, 3})
        AudioManager::PlaySceneMusic(scene, 1);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Music, TheFrameworksPlayerLeavesOneSourceAfterQuickChanges)
{
    SceneObject& jukebox = Spawn("HalvikAudioManager: {musics: [Sounds/Horns/Horn1, Sounds/Horns/Horn2]}");
    auto& player = *jukebox.GetComponent<Halvik::AudioManager>();
    player.SetMusicVolume(50);
    player.PlayRandom(0, 0);
    player.PlayRandom(0, 0);
    player.PlayRandom(-3, 9, 0.5f);
    Wait(1.2f);
    const auto sources = jukebox.GetComponentsInChildren<AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->Clip()->Name(), "Horn2");
    // 50 of 100, times the 0.5 of the last call.
    EXPECT_EQ(sources[0]->Volume(), 0.25f);
}

} // namespace
