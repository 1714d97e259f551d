#include "bake/Baker.h"
#include "bake/car/Piece.h"
#include "bake/mesh/Glb.h"
#include "bake/mesh/Shapes.h"
#include "bake/showroom/Skyline.h"

namespace Bake {
namespace {

constexpr int RoundSides = 48;

/// Pieces that stand at even steps round the car, each with its +z towards it.
struct Circle {
    float radius = 0;
    int count = 1;
    /// Degrees.
    float start = 0;
    std::vector<Piece> pieces;
    HALVIK_RECORD(Circle, radius, count, start, pieces)
};

/// A profile of (radius, height) turned round the car. It faces the car where it falls.
struct Ring {
    Coat as = Coat::Black;
    std::vector<Vec2> profile;
    HALVIK_RECORD(Ring, as, profile)
};

struct Showroom {
    float deckRadius = 0;
    float horizonRadius = 0;
    Skyline skyline;
    std::vector<Circle> circles;
    std::vector<Ring> rings;
    HALVIK_RECORD(Showroom, deckRadius, horizonRadius, skyline, circles, rings)
};

MeshBuilder Pavilion(const Showroom& showroom)
{
    MeshBuilder pavilion;
    for (const Circle& circle : showroom.circles)
        pavilion.Add(BuildPieces(circle.pieces)
                         .Move({0, 0, -circle.radius})
                         .Rotate({0, circle.start, 0})
                         .RepeatAround(Axis::Up, circle.count));
    for (const Ring& ring : showroom.rings)
        pavilion.Add(Shapes::Lathe(ring.profile, RoundSides).Smooth().Paint(VertexColor(ring.as)));
    return pavilion;
}

/// The skyline's picture three times round, at a height that keeps its pixels square.
MeshBuilder Horizon(float radius)
{
    constexpr int Repeats = 3, Sides = RoundSides / Repeats;
    const float height = 2 * Pi * radius / Repeats * SkylineSize.y / SkylineSize.x;
    Shapes::Sections edges(2);
    for (int side = 0; side <= Sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / RoundSides;
        edges[0].emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
        edges[1].push_back(edges[0].back() + Axis::Up * height);
    }
    return Shapes::Loft(edges).RepeatAround(Axis::Up, Repeats);
}

void BakeShowroom(Job& job)
{
    const auto showroom = FromData<Showroom>(job.Recipe());
    job.WriteSvg(job.Folder() + "Skyline.png", DrawSkyline(showroom.skyline));
    job.Write(
        job.Path() + ".glb",
        EncodeGlb({{"Pavilion", Pavilion(showroom)},
                   {"Deck", Shapes::Lathe({{showroom.deckRadius, 0}, {0, 0}}, RoundSides)},
                   {"Water",
                    Shapes::Lathe({{showroom.horizonRadius * 1.01f, 0}, {showroom.deckRadius * 0.99f, 0}}, RoundSides)},
                   {"Horizon", Horizon(showroom.horizonRadius)}}));
}

const Baker ShowroomBaker{".showroom.yaml", BakeShowroom};

} // namespace
} // namespace Bake
