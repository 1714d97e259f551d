#pragma once

#include "bake/car/Surface.h"
#include "bake/mesh/Outline.h"

namespace Bake {

enum class Form {
    Box,   ///< bevelled by `round`
    Ball,  ///< an ellipsoid
    Drum,  ///< a cylinder along z, whose front end shows `face`
    Scoop, ///< stands on its origin and fades away backwards from a mouth that shows `face`
    Wing,  ///< an aerofoil across x, whose tips lie `round` further forward
    Plate, ///< `outline` in (z, y), as thick as `size.x`
    Pipe,  ///< along `path`, of radius `round`
    Bell,  ///< a trumpet along z
};

/// One solid of a bolt-on part or of a body's trim.
struct Piece {
    Form form = Form::Box;
    Coat as = Coat::Paint;
    Coat face = Coat::Cavity;
    Vec2 spot{0}; ///< in a trim: the point of the body that `at` starts from, in the view's coordinates
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 size{0.1f};
    float round = 0;
    Outline outline;
    std::vector<Vec3> path;
    int count = 1;
    Vec3 step{0};
    bool single = false;  ///< it has no mirror image
    bool exhaust = false; ///< flames come out of it
    HALVIK_RECORD(Piece, form, as, face, spot, at, turn, size, round, outline, path, count, step, single, exhaust)
};

/// The piece at `origin` + `at`. One that lies off the centre line comes with its mirror image.
MeshBuilder BuildPiece(const Piece& piece, Vec3 origin = Vec3(0));
MeshBuilder BuildPieces(const std::vector<Piece>& pieces);

} // namespace Bake
