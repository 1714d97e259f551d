#pragma once

#include "core/screens/Base.h"

/// Starts the music of its scene: a menu's at once, a race's after a short wait.
class MusicPlayer final : public Base {
    Task Start() override;

    /// An index into the music lists of the AudioManager.
    int sceneId = 0;
    float fadeDuration = 0;
    bool isMenuMusic = false;
    HALVIK_FIELDS(MusicPlayer, Base, sceneId, fadeDuration, isMenuMusic)
};
