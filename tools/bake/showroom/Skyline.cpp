/*
 * Writes a city as SVG text: gradients, sky, clouds and then the ranks of towers, each painted
 * over what came before. One Random, seeded from the skyline, passes through Clouds, Towers, Tower
 * and Windows in turn, so an extra draw in one of them changes what is drawn after it.
 */
#include "bake/showroom/Skyline.h"

#include "engine/base/Random.h"

#include <fmt/format.h>

namespace Bake {
namespace {

std::string Box(Vec2 corner, Vec2 size, std::string_view fill, float opacity = 1)
{
    return fmt::format(
        R"svg(<rect x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}" fill="{}" opacity="{:.2f}"/>)svg", corner.x,
        corner.y, size.x, size.y, fill, opacity);
}

std::string Gradients(const Skyline& skyline)
{
    std::string stops;
    // Spreads the colours evenly: three of them stand at 0, 0.5 and 1. The division needs at least
    // two.
    for (size_t i = 0; i < skyline.sky.size(); ++i)
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                             static_cast<float>(i) / static_cast<float>(skyline.sky.size() - 1), skyline.sky[i]);
    return fmt::format(
        R"(<linearGradient id="sky" x2="0" y2="1">{0}</linearGradient>)"
        R"(<radialGradient id="cloud"><stop stop-color="{1}"/><stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient>)"
        R"(<linearGradient id="haze" x2="0" y2="1"><stop stop-color="{2}" stop-opacity="0"/><stop offset="1" stop-color="{2}"/></linearGradient>)",
        stops, skyline.cloud, skyline.haze);
}

std::string Clouds(Random& random)
{
    constexpr int Count = 46;
    std::string clouds;
    for (int i = 0; i < Count; ++i) {
        // Separate variables fix the order of the draws, which the arguments of one call would
        // leave to the compiler. Keeping x one reach from both ends stops a cloud from being cut
        // at the join.
        const float reach = random.Float(90, 300), x = random.Float(reach, SkylineSize.x - reach);
        const float y = random.Float(0.3f, 0.8f) * SkylineSize.y, thickness = random.Float(4, 12);
        clouds += fmt::format(R"svg(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="url(#cloud)" opacity="0.45"/>)svg",
                              x, y, reach, thickness);
    }
    return clouds;
}

std::string Windows(const Skyline& skyline, Vec2 corner, Vec2 size, float lit, Random& random)
{
    constexpr Vec2 Pitch{5, 6}, Pane{3, 2};
    const std::string& color = skyline.windows.at(random.Int(0, static_cast<int>(skyline.windows.size())));
    // Whole panes only: a tower of 40 by 100 gives 36 / 5 and 96 / 6, so 7 columns and 16 rows.
    const Vec2i grid((size - 4.0f) / Pitch);
    std::string windows;
    for (int row = 0; row < grid.y; ++row) {
        // Each row has its own share, from none to twice `lit`, so that some floors are dark and
        // others busy.
        const float busy = lit * random.Float(0, 2);
        for (int column = 0; column < grid.x; ++column)
            if (random.Float() < busy)
                windows += Box(corner + 3.0f + Vec2(column, row) * Pitch, Pane, color, random.Float(0.35f, 1));
    }
    return windows;
}

std::string Tower(const Skyline& skyline, const Skyline::Rank& rank, Vec2 corner, Vec2 size, Random& random)
{
    constexpr float CrownChance = 0.5f, MastChance = 0.2f;
    std::string tower = Box(corner, size + 1.0f, rank.color);
    // One roll decides both, so a mast always comes with a crown: 0.1 gives both, 0.3 a crown
    // alone and 0.7 neither.
    const float top = random.Float();
    if (top < CrownChance)
        tower += Box(corner + Vec2(size.x * 0.2f, -size.y * 0.08f), size * Vec2(0.6f, 0.1f), rank.color);
    if (top < MastChance)
        tower += Box(corner + Vec2(size.x / 2, -size.y * 0.25f), {2, size.y * 0.25f}, rank.color);
    return tower + Windows(skyline, corner, size, rank.lit, random);
}

std::string Towers(const Skyline& skyline, const Skyline::Rank& rank, Random& random)
{
    constexpr float Districts = 3;
    std::string towers;
    for (float x = 0; x < SkylineSize.x;) {
        // Swings between 0.24 and 1 three times across the picture and is 0.24 at both ends, so
        // towers are tallest in three districts and low where the ends join.
        const float downtown = 0.62f - 0.38f * std::cos(x / SkylineSize.x * 2 * Pi * Districts);
        const float width = std::min(random.Float(rank.width.x, rank.width.y), SkylineSize.x - x + 1);
        const float height = Lerp(rank.height.x, rank.height.y, random.Float() * downtown) * SkylineSize.y;
        towers += Tower(skyline, rank, {x, SkylineSize.y - height}, {width, height}, random);
        x += width + random.Float(0, 8);
    }
    // The haze goes over each rank once it is drawn, so the farthest rank ends up under the most
    // layers.
    return towers + Box(SkylineSize * Vec2(0, 0.85f), SkylineSize * Vec2(1, 0.15f), "url(#haze)", 0.3f);
}

} // namespace

std::string DrawSkyline(const Skyline& skyline)
{
    Random random(skyline.seed);
    std::string picture = Gradients(skyline) + Box({0, 0}, SkylineSize, "url(#sky)") + Clouds(random);
    for (const Skyline::Rank& rank : skyline.ranks)
        picture += Towers(skyline, rank, random);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", SkylineSize.x,
                       SkylineSize.y, picture);
}

} // namespace Bake
