/*
 * Turns hexadecimal text into a colour and converts between RGB and hue, saturation and value.
 * Text that does not fit a known form gives nothing rather than a partly read colour.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <charconv>

inline namespace Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;

    // A single digit is scaled by 15, so the 8 in "#f80" gives 8/15, the same as 88 in the long
    // form, 136/255.
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    Vec4 channels{1};
    for (int channel = 0; 1 + channel * digits < text.size(); ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        unsigned value = 0;
        // The parser stops at the first character that is no hexadecimal digit, so "1g" ends one
        // short and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return From(channels);
}

Color Color::FromHsv(float hue, float saturation, float value)
{
    // Each channel is one trapezoid wave of the hue, shifted by a third of the circle.
    const auto channel = [&](float shift) {
        // For hue 0 the red sector is 5, and min(5, -1) clamps to 0, which leaves red at the full
        // value. Green has sector 3, and min(3, 1) = 1 takes off the whole share of the
        // saturation.
        const float sector = Repeat(shift + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::Hsv() const
{
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // A grey has no hue, and going on would divide by zero.
    if (range == 0)
        return {0, 0, value};
    // The largest channel picks the third of the circle. Red 1, green 0, blue 0.5 gives -0.5, so
    // the hue has to be wrapped, to 11/12.
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Repeat(sector / 6, 1), range / value, value};
}

} // namespace Engine
