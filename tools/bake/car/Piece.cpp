/*
 * Turns the small building blocks of trims and parts into meshes. Solid picks a builder by form
 * and makes the shape about its own origin; BuildPiece then turns, places, repeats and mirrors it.
 * BuildPieces joins a whole list and gives it one texture coordinate.
 */
#include "bake/car/Piece.h"

#include "bake/mesh/Shapes.h"

namespace Bake {
namespace {

constexpr int RoundSides = 10;

// Profile points are (radius, place along the axis) from -1 to 1, hence the half size. Turning
// before scaling makes `size.z` the length, and smoothing last judges the angles of the final
// shape.
MeshBuilder AlongZ(const std::vector<Vec2>& profile, Vec3 size)
{
    const int sides = size.x > 0.3f ? 16 : RoundSides;
    return Shapes::Lathe(profile, sides).Rotate({90, 0, 0}).Scale(size * 0.5f).Smooth(40);
}

MeshBuilder Drum(const Piece& piece)
{
    // Turns the rim's width into a share of the radius: a `round` of 0.01 on a width of 0.2 gives
    // a mouth of 0.9. Without `round` the rim takes a fifth.
    const float mouth = 1 - (piece.round > 0 ? piece.round * 2 / piece.size.x : 0.2f);
    return AlongZ({{0, -1}, {1, -1}, {1, 1}, {mouth, 1}}, piece.size)
        .Paint(VertexColor(piece.as))
        .Add(AlongZ({{mouth, 1}, {0, 1}}, piece.size).Paint(VertexColor(piece.face)));
}

MeshBuilder Bell(const Piece& piece)
{
    // The outline runs from a cap at the back through a thin throat to the flared mouth. The face
    // is a shallow cone sunk into that mouth.
    return AlongZ(
               {{0, -1}, {0.5f, -1}, {0.5f, -0.8f}, {0.16f, -0.75f}, {0.22f, 0.2f}, {0.45f, 0.7f}, {1, 1}, {0.9f, 1}},
               piece.size)
        .Paint(VertexColor(piece.as))
        .Add(AlongZ({{0.9f, 1}, {0, 0.6f}}, piece.size).Paint(VertexColor(piece.face)));
}

MeshBuilder Scoop(const Piece& piece)
{
    // It reaches below its origin so that it meets a curved panel all round.
    constexpr float Footing = -0.06f;
    // Height is not halved, since a scoop rises from its origin while its width and length are
    // centred on it.
    const Vec3 half = piece.size * Vec3(0.5f, 1, 0.5f);
    const auto section = [&](float z, float width, float height) {
        const float x = half.x * width, y = half.y * height, edge = std::min(half.y * 0.6f, x * 0.4f);
        return std::vector<Vec3>{{x + 0.02f, Footing, z}, {x - edge * 0.3f, y * 0.7f, z}, {x - edge * 1.3f, y, z},
                                 {edge * 1.3f - x, y, z}, {edge * 0.3f - x, y * 0.7f, z}, {-x - 0.02f, Footing, z}};
    };
    // Shares its z with the full front section, so the strip between them forms a lip 0.02 wide at
    // the sides. `size.x` must exceed 0.04, or the mouth turns inside out.
    const auto mouth = section(half.z, 1 - 0.02f / half.x, 0.8f);
    MeshBuilder opening;
    for (size_t i = 2; i < mouth.size(); ++i)
        opening.AddTriangle(mouth[0], mouth[i - 1], mouth[i]);
    // The rearmost section has a negative height, so the back of the scoop sinks into the panel
    // instead of ending in a step.
    return Shapes::Loft({section(-half.z * 1.15f, 0.6f, -0.5f), section(-half.z * 0.6f, 0.8f, 0.45f),
                         section(half.z * 0.2f, 0.96f, 0.9f), section(half.z, 1, 1), mouth})
        .Smooth(45)
        .Paint(VertexColor(piece.as))
        .Add(opening.Paint(VertexColor(piece.face)));
}

MeshBuilder Wing(const Piece& piece)
{
    const Outline aerofoil{{0.5f, 0},      {0.36f, 0.4f},   {-0.1f, 0.42f}, {-0.5f, 1.0f},
                           {-0.48f, 0.6f}, {-0.1f, -0.45f}, {0.34f, -0.5f}};
    Shapes::Sections sections;
    for (const float across : {1.0f, 0.7f, 0.35f, 0.0f, -0.35f, -0.7f, -1.0f}) {
        std::vector<Vec3>& section = sections.emplace_back();
        // The aerofoil's x runs along z and its y is the height. `round` shifts the tips along z
        // by the square of the distance from the middle: at 0.7 of the half span, by 0.49 of it.
        for (const Vec2& point : aerofoil)
            section.push_back(Vec3(across / 2, point.y, point.x) * piece.size +
                              Vec3(0, 0, piece.round * across * across));
    }
    return Shapes::SolidLoft(sections).Smooth(55);
}

MeshBuilder Solid(const Piece& piece)
{
    const Vec4 color = VertexColor(piece.as);
    // `round` depends on the form: a bevel for Box, a rim for Drum, the shift of the tips for
    // Wing, the corners for Plate.
    switch (piece.form) {
    case Form::Box:
        return (piece.round > 0 ? Shapes::BevelledBox(piece.size, piece.round) : Shapes::Box(piece.size)).Paint(color);
    case Form::Ball:
        return Shapes::Sphere(0.5f, RoundSides, 6).Scale(piece.size).Paint(color);
    case Form::Drum:
        return Drum(piece);
    case Form::Scoop:
        return Scoop(piece);
    case Form::Wing:
        return Wing(piece).Paint(color);
    case Form::Plate:
        return Shapes::ExtrudeAcross(Outlines::Rounded(piece.outline, piece.round), piece.size.x)
            .Smooth(50)
            .Paint(color);
    case Form::Pipe:
        return Shapes::Tube(piece.path, piece.round, 6).Smooth(70).Paint(color);
    case Form::Bell:
        return Bell(piece);
    }
    return {};
}

} // namespace

MeshBuilder BuildPiece(const Piece& piece, Vec3 origin)
{
    constexpr float CentreLine = 0.005f;
    const Vec3 position = origin + piece.at;
    // The turn comes before the move, so a piece spins about its own origin and not about the
    // car's.
    MeshBuilder mesh = Solid(piece).Rotate(piece.turn).Move(position).Repeat(piece.step, piece.count);
    // A piece on the centre line would only be laid over itself by mirroring. The first copy's
    // position decides for the whole row, so an x of 0.3 gives a pair and 0.004 does not.
    return std::abs(position.x) > CentreLine && !piece.single ? mesh.MirrorX() : mesh;
}

MeshBuilder BuildPieces(const std::vector<Piece>& pieces)
{
    MeshBuilder mesh;
    for (const Piece& piece : pieces)
        mesh.Add(BuildPiece(piece));
    // Every vertex points at the corner of the vinyl picture, in its clear margin, so no drawing
    // appears on the pieces.
    return mesh.SetUv({0, 0});
}

} // namespace Bake
