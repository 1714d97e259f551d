#pragma once

#include "engine/base/Event.h"

#include <string>

inline namespace Engine {

/// The running program. Its name, version and id are in "BuildSettings.h".
namespace Application {

/// True when the window is minimised, after which no frame runs, and false when it comes back.
Event<bool>& OnPause();
/// While paused, about once a second.
Event<>& OnPausedTick();
/// Once, while the scene still stands.
Event<>& OnQuit();

/// The game ends after this frame.
void Quit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The linker's identity of the running program, in hex: it differs between any two builds of different code. Empty
/// when the program carries none.
const std::string& BuildId();

} // namespace Application
} // namespace Engine
