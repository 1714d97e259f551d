#pragma once

inline namespace Engine {

/// The lines that Graphics::DebugLine was given in this frame.
namespace DebugLines {

void Draw();

} // namespace DebugLines
} // namespace Engine
