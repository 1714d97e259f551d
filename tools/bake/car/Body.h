#pragma once

#include "bake/car/Design.h"

#include <map>

namespace Bake {

/// Where a part is bolted on.
struct Anchor {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    Mat4 Matrix() const;
};

/// A finished vehicle body without wheels, standing on the origin, and the places that other things go. Whatever comes
/// in pairs is given for the right-hand side.
struct Body {
    MeshBuilder mesh;
    Anchor hood, roof, spoiler, frontWheel, rearWheel;
    Vec3 plate{0};
    Vec3 headLamp{0};
    Vec3 tailLamp{0};
    std::vector<Vec3> exhausts;
};

using TrimLibrary = std::map<std::string, Trim>;

/// Throws when a trim is unknown or does not fit.
Body BuildBody(const BodyDesign& design, const TrimLibrary& trims, Detail detail);

} // namespace Bake
