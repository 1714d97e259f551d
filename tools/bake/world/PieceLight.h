#pragma once

#include "bake/Bitmap.h"
#include "bake/world/HeightField.h"
#include "bake/world/Model.h"

namespace Bake::World {

/// The baked light of one road piece: a light map for the road and the land beside it, and vertex light for the props.
/// Shaders/World/LightMapped and Shaders/World/Scenery say what the channels mean.
class PieceLight {
public:
    /// The light map of one piece covers this far to either side, with this many texels.
    static constexpr float HalfWidth = 40;
    static constexpr Vec2i MapSize{192, 384};

    /// `props` and `ground` must outlive it.
    PieceLight(const Model& props, const MeshBuilder& land, const HeightField& ground, std::optional<Range> tunnel,
               float sunHeight);

    Bitmap LightMap() const;
    /// Where a point lies in the piece's light map, from 0 to 1.
    static Vec2 MapCoordinates(Vec3 point);
    void LightProp(MeshVertex& vertex) const;

private:
    Vec4 Sample(Vec2 where) const;
    float TunnelOpenness(Vec3 point) const;
    float Shelter(Vec3 point) const;
    float LampLight(Vec3 point) const;

    const Model& props;
    const HeightField& ground;
    std::optional<Range> tunnel;
    HeightField fromRight;
    HeightField fromLeft;
    HeightField fromAbove;
};

} // namespace Bake::World
