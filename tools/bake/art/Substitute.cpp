/*
 * Puts values into a text in one pass from left to right. Substitute cuts the text at the dollar
 * signs, TakeExpression takes what follows and Evaluate looks it up, passing it through Shade when
 * a percentage is attached. Inserted values are not searched for further expressions.
 */
#include "bake/art/Substitute.h"

#include "engine/base/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Bake::Art {
namespace {

// An amount of 0 keeps the colour and 1 gives the light itself.
Vec3 Lit(Vec3 color, float amount)
{
    const Vec3 light{1, 0.98f, 0.9f};
    return color + (light - color) * amount;
}

/// The weaker channels fall faster, so that a shadow grows richer where plain darkening would turn it muddy.
Vec3 Shadowed(Vec3 color, float amount)
{
    constexpr float Enrichment = 1.2f;
    const Vec3 absorbed{0.72f, 0.82f, 0.56f};
    const auto enrich = [&](float channel) { return std::pow(channel, 1 + Enrichment * amount); };
    // Blue is absorbed least, which cools the shadow. At 20% a red of 0.5 becomes 0.5 to the power
    // 1.24, or 0.423, and then 0.423 * 0.856 = 0.362.
    return Vec3(enrich(color.r), enrich(color.g), enrich(color.b)) * (1.0f - absorbed * amount);
}

std::string Shade(const std::string& text, int percent)
{
    const std::optional<Color> base = Color::Parse(text);
    if (!base)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    // Zero goes through Shadowed, which then changes nothing. Up to 100 either way the channels
    // stay within the two hex digits they are given.
    const Vec3 mixed = (percent > 0 ? Lit : Shadowed)(base->Rgb(), std::abs(percent) / 100.0f) * 255.0f;
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(mixed.r), std::lround(mixed.g), std::lround(mixed.b));
}

std::string Evaluate(std::string_view expression, const Values& values)
{
    const std::string_view name = expression.substr(0, expression.find_first_of("+-"));
    const auto found = values.find(name);
    if (found == values.end())
        throw std::runtime_error(fmt::format("${} has no value", name));
    if (name == expression)
        return found->second;
    // The rest still carries its sign, so "+20" reads as 20 and "-20" as -20.
    return Shade(found->second, std::stoi(std::string(expression.substr(name.size()))));
}

/// Removes the expression that follows a "$" from the start of `text`.
std::string_view TakeExpression(std::string_view& text)
{
    const bool isBraced = text.starts_with('{');
    // Without braces a name ends at the first character that is not a letter or digit, so
    // "$paint+20" is the plain value followed by "+20"; shading needs the braces.
    const auto ends = [&](unsigned char letter) { return isBraced ? letter == '}' : !std::isalnum(letter); };
    const size_t end = std::ranges::find_if(text, ends) - text.begin();
    const std::string_view expression = isBraced ? text.substr(1, end - 1) : text.substr(0, end);
    // Drops the closing brace too; the limit matters when there is none.
    text.remove_prefix(std::min(end + isBraced, text.size()));
    return expression;
}

} // namespace

std::string Substitute(std::string_view text, const Values& values)
{
    std::string result;
    for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        result += Evaluate(TakeExpression(text), values);
    }
    return result += text;
}

} // namespace Bake::Art
