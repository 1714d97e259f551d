/*
 * Keeps one surface size, density and render scale in file-level variables, which the setters
 * bring into range as they store them, so the getters return them unchecked.
 */
#include "engine/device/Screen.h"

inline namespace Engine {
namespace Screen {
namespace {

constexpr float UsualDpi = 96;
constexpr float SmallestRenderScale = 0.1f;

Vec2i pixels{1280, 720};
float density = UsualDpi;
float renderScale = 1;

} // namespace

Vec2i Size()
{
    return pixels;
}

float Dpi()
{
    return density;
}

Rect SafeArea()
{
    return {{}, pixels};
}

float RenderScale()
{
    return renderScale;
}

void SetRenderScale(float scale)
{
    renderScale = Clamp(scale, SmallestRenderScale, 1);
}

Vec2i RenderSize()
{
    const Vec2 scaled = Vec2{pixels} * renderScale;
    // A side of 3 at scale 0.1 rounds to 0, hence the floor of 1.
    return glm::max(Vec2i{RoundToInt(scaled.x), RoundToInt(scaled.y)}, 1);
}

void SetSize(Vec2i size, float dpi)
{
    pixels = glm::max(size, 1);
    density = dpi > 0 ? dpi : UsualDpi;
}

} // namespace Screen
} // namespace Engine
