#pragma once

#include "engine/base/Maths.h"

inline namespace Engine {

/// The surface that the game draws on. Points are pixels from the lower left. Headless, it still has a size.
namespace Screen {

Vec2i Size();
/// Never 0.
float Dpi();
/// The part that nothing covers: all of a desktop window.
Rect SafeArea();

/// The cameras draw at this fraction of the size; the interface is always drawn at full size.
float RenderScale();
void SetRenderScale(float scale);
/// Each side rounded half to even.
Vec2i RenderSize();

/// For the window, and for tests that resize.
void SetSize(Vec2i size, float dpi = 0);

} // namespace Screen
} // namespace Engine
