/*
 * Sets the width to the full width times value / maxValue, clamped to that range: a bar 200 wide
 * set to 30 of 120 becomes 50.
 */
#include "ui/widgets/UIProgressBar.h"

namespace Halvik {

HALVIK_REGISTER(UIProgressBar)

void UIProgressBar::Set(float value, float maxValue)
{
    if (initwidth <= 0)
        initwidth = AsRect()->Width();
    if (!Approximately(maxValue, 0) && !Approximately(initwidth, 0))
        AsRect()->SetWidth(Clamp(initwidth * value / maxValue, 0, initwidth));
}

} // namespace Halvik
