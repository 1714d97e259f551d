/*
 * Queues one request to the AudioManager on start, with a delay of zero for a menu and two seconds
 * for a race.
 */
#include "core/audio/MusicPlayer.h"

#include "core/audio/AudioManager.h"

HALVIK_REGISTER(MusicPlayer)

Task MusicPlayer::Start()
{
    constexpr float RaceMusicDelay = 2;
    DelayCall(isMenuMusic ? 0 : RaceMusicDelay, [this] { AudioManager::PlaySceneMusic(sceneId, fadeDuration); });
    return {};
}
