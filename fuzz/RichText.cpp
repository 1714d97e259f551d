// Labels show news, chat and players' names as rich text, so any bytes must lay out whole: every character that takes
// room is placed once, at a point that can be drawn, and tags change only how characters look.
#include "Fuzzing.h"
#include "engine/base/Log.h"
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using Fuzzing::Require;

bool IsFinite(Vec2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

std::ptrdiff_t Placed(const std::vector<StyledCharacter>& characters)
{
    return std::ranges::count_if(
        characters, [](const StyledCharacter& styled) { return styled.character != ' ' && styled.character != '\n'; });
}

void CheckLayout(std::string_view text, const TextLayout::Request& request)
{
    std::vector<StyledCharacter> characters;
    ReadStyledText(text, request.settings, characters);
    for (const StyledCharacter& styled : characters)
        Require(styled.scale > 0 && std::isfinite(styled.scale) && std::isfinite(styled.glyph.advance));

    TextLayout layout;
    layout.Update(text, request);
    const int largest = std::max(1, request.settings.fontSize);
    Require(layout.FontSize() >= std::min(request.minFontSize.value_or(largest), largest) && layout.FontSize() >= 1 &&
            layout.FontSize() <= largest);
    Require(IsFinite(layout.Size()) && layout.Size().x >= 0 && layout.Size().y > 0);

    std::ptrdiff_t visited = 0;
    layout.ForEachGlyph({0.5f, 0.5f}, [&](const StyledCharacter&, Vec2 pen) {
        Require(IsFinite(pen));
        ++visited;
    });
    Require(visited == Placed(characters));
    Require(!layout.Update(text, request));
}

void Check(std::string_view text, TextLayout::Request request)
{
    request.settings.richText = false;
    std::vector<StyledCharacter> plain;
    ReadStyledText(text, request.settings, plain);
    CheckLayout(text, request);

    request.settings.richText = true;
    std::vector<StyledCharacter> rich;
    ReadStyledText(text, request.settings, rich);
    Require(rich.size() <= plain.size());
    if (text.find('<') == std::string_view::npos)
        Require(rich.size() == plain.size() &&
                std::ranges::equal(rich, plain, {}, &StyledCharacter::character, &StyledCharacter::character));
    CheckLayout(text, request);
    Require(std::isfinite(request.settings.PreferredWidth(text)));
}

/// Random bytes seldom spell a tag, so each also picks a piece of markup or a character that the layout cares about.
std::string Spell(std::string_view bytes)
{
    constexpr std::string_view Pieces[] = {
        "<b>",      "</b>",       "<i>",     "</i>",   "<color=red>", "<color=#FF000080>",
        "</color>", "<size=",     "</size>", "0>",     "500>",        "-3>",
        "<color=",  ">",          "<",       "=",      " ",           "\n",
        "\t",       "x",          "W",       "\u0628", "\u0644",      "\u200C",
        "\u202E",   "\U0001F3C1", "\xC3",    "12"};
    return Fuzzing::Spell(bytes, Pieces);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t SettingsBytes = 4;
    constexpr Log::Level Never{static_cast<int>(Log::Level::Error) + 1};
    Log::SetPrintLevel(Never);
    if (size < SettingsBytes)
        return 0;

    // The first bytes choose the box and the sizes, as the labels of the game's screens do.
    TextLayout::Request request;
    request.settings.fontSize = data[0] % 80;
    request.settings.extents = {data[1] * 4.0f, data[2] * 2.0f};
    request.settings.uppercase = (data[3] & 1) != 0;
    request.settings.letterSpacing = (data[3] & 2) != 0 ? 0.1f : 0;
    request.wrap = (data[3] & 4) != 0;
    if ((data[3] & 8) != 0)
        request.minFontSize = data[3] >> 4;
    request.lineSpacing = (data[3] & 16) != 0 ? 0.8f : 1;

    const std::string_view text{reinterpret_cast<const char*>(data + SettingsBytes), size - SettingsBytes};
    Check(text, request);
    Check(Spell(text), request);
    return 0;
}
