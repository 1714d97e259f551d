/*
 * Takes an enlarged PNG of the current frame. The constructor resizes the screen, captures and
 * restores on the calling thread, then hands the pixels to a worker that encodes and writes them;
 * the shared future carries the result.
 */
#include "engine/Screenshot.h"

#include "engine/base/Files.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"

inline namespace Engine {
namespace {

constexpr int LongestSide = 8192;

void Resize(Vec2i size)
{
    Screen::SetSize(size, Screen::Dpi());
    Canvas::UpdateLayouts();
}

Pixels CaptureEnlarged(int scale)
{
    const Vec2i size = Screen::Size();
    // At 1920x1080 the factor is capped at 8192 / 1920 = 4; a side beyond 8192 divides to 0, which
    // max lifts to 1.
    Resize(size * Clamp(scale, 1, std::max(1, LongestSide / std::max(size.x, size.y))));
    Pixels pixels = Graphics::Capture(Canvas::RenderFrame);
    Resize(size);
    return pixels;
}

} // namespace

Screenshot::Screenshot(std::string file, int scale)
    : saved{std::async(std::launch::async, [file = std::move(file), pixels = CaptureEnlarged(scale)] {
          return Files::Write(file, pixels.EncodePng());
      })}
{
}

bool Screenshot::IsDone() const
{
    return saved.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

} // namespace Engine
