#pragma once

#include "engine/scene/Scene.h"

inline namespace Engine {

/// Loads scenes from their files. A scene is a template like any other, so this belongs with the templates, above the
/// objects it makes.
namespace Scene {

/// Scenes are the files "Scenes/<number>_<Name>", numbered from 0 without gaps.
int Count();
/// -1 before the first load.
int Current();
/// The frame in which the current scene was loaded.
int LoadedAt();
/// Replaces the scene at the start of the next frame. Of several requests in one frame the last holds.
void Load(int number);
/// Called as a requested scene begins to load, before its content is read.
Event<>& OnLoading();

/// For the frame loop: carries out a requested load, and says whether there was one.
bool LoadRequested();

} // namespace Scene
} // namespace Engine
