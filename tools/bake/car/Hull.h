#pragma once

#include "bake/car/Design.h"
#include "bake/mesh/Shapes.h"

namespace Bake {

/// The body below the windows: its measurements at any z, and the skin that is lofted through them.
///
/// The loft runs straight to two flat ends, which are then bent into the design's sweep and rake. It keeps a reference
/// to the design.
class Hull {
public:
    explicit Hull(const BodyDesign& design) : design(design) {}

    const BodyDesign& Design() const { return design; }
    float HalfWidth(float z) const;
    float Floor(float z) const;
    float Belt(float z) const;
    float Shoulder(float z) const;

    /// The right half, smooth and in paint, with no wheel arches yet.
    MeshBuilder Skin(Detail detail) const;

private:
    const EndDesign& EndAt(float z) const { return z > 0 ? design.nose : design.tail; }
    /// 0 over the middle of the car, 1 at either end.
    float Endness(float z) const;
    /// 1 at either axle, 0 far from both.
    float Axleness(float z) const;
    std::vector<Vec3> Section(float z, Detail detail) const;
    Shapes::Sections EndSections(float direction, Detail detail) const;
    Shapes::Sections Sections(Detail detail) const;
    Vec3 Bend(Vec3 point) const;

    const BodyDesign& design;
};

/// Smooths a right half as if its mirror image were there.
MeshBuilder SmoothHalf(MeshBuilder half, float degrees);

} // namespace Bake
