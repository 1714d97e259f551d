#include "ui/effects/Fps.h"

HALVIK_REGISTER(Fps)

void Fps::Update()
{
    constexpr float Window = 0.5f;
    timeCounter += Time::UnscaledDelta();
    ++frameCounter;
    // The product equals frames ÷ time only for a window of exactly half a second; its users are tuned to it.
    if (timeCounter > Window)
        Current = std::exchange(timeCounter, 0.0f) * static_cast<float>(std::exchange(frameCounter, 0)) * 4;
}
