#pragma once

#include "bake/car/Hull.h"
#include "bake/car/Stencil.h"

namespace Bake {

/// Lays trims on a body, each above those before it. It keeps a reference to the hull.
class Trimmer {
public:
    /// `skin` and `roof` are right halves; `panels` is `skin` with its arches cut out.
    Trimmer(const Hull& hull, Detail detail, MeshBuilder skin, MeshBuilder panels, MeshBuilder roof);

    void Apply(const Trim& trim);
    /// The point of the skin or the roof at a spot of a view. Throws when the spot misses the body.
    MeshVertex Find(View view, Vec2 spot) const;

    /// Both halves of the panels, with their openings and everything that was laid on.
    MeshBuilder Result() const;
    const std::vector<Vec3>& Exhausts() const { return exhausts; }

private:
    struct Covered {
        View view;
        Vec2 min, max;
        int layer;
    };

    /// From a view's coordinates to metres in its plane.
    Vec2 ToPlane(View view, Vec2 spot) const;
    std::vector<Outline> Figures(View view, const Mark& mark, Vec2 shift) const;
    Stencil StencilFor(View view, const Outline& outline) const;
    float ClaimLayer(View view, const Outline& outline);
    void Lay(View view, const Outline& outline, Coat coat, float proud);
    void Sink(View view, const Outline& outline, Coat coat, float depth);
    void Attach(View view, const Piece& piece);

    const Hull& hull;
    Detail detail;
    MeshBuilder skin;
    MeshBuilder roof;
    /// What marks are cut from: the panels before any opening, so that bars can span one.
    MeshBuilder canvas;
    MeshBuilder panels;
    MeshBuilder marks;
    MeshBuilder pieces;
    std::vector<Covered> covered;
    std::vector<Vec3> exhausts;
};

} // namespace Bake
