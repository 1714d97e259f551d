#pragma once

#include "engine/render/Material.h"

#include <span>

/// Draws lines at once, from within a camera's hooks.
namespace Halvik::DrawUtils {

/// Unlit, blended, seen from both sides and leaving the depth alone. Made on first use.
const Material& CreateLineMaterial();
/// Each two points of the world are one line.
void DrawLines(Color colour, std::span<const Vec3> points);

} // namespace Halvik::DrawUtils
