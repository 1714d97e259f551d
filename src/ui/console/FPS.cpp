/*
 * Counts frames and unscaled time until more than a second has passed, then publishes the average
 * in a static value and on the label.
 */
#include "ui/console/FPS.h"

#include "ui/console/ConsoleColors.h"

namespace Halvik::Console {

HALVIK_REGISTER(FPS)

void FPS::OnCreate()
{
    if (!fpsLabel)
        fpsLabel = GetComponent<Label>();
}

void FPS::Update()
{
    constexpr float Smooth = 30;
    constexpr float Playable = 10;

    timeCounter += Time::UnscaledDelta();
    ++frameCounter;
    if (timeCounter <= 1)
        return;
    // Both counters restart at zero here; 61 frames in 1.02 seconds give 59.8.
    current = static_cast<float>(std::exchange(frameCounter, 0)) / std::exchange(timeCounter, 0.0f);
    fpsLabel->text = fmt::format("FPS:\n{:.1f}", current);
    fpsLabel->color = current >= Smooth ? Colors::Good : current >= Playable ? Colors::Warning : Colors::Bad;
}

} // namespace Halvik::Console
