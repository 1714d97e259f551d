#pragma once

#include "bake/Bitmap.h"
#include "bake/car/Surface.h"

namespace Bake {

/// The paint finish's factors, as the game's ColorModel has them.
struct Finish {
    float reflection = 1;
    float specularValue = 1;
    float specularPower = 1;
    float metalPower = 1;
    HALVIK_RECORD(Finish, reflection, specularValue, specularPower, metalPower)
};

struct Shot {
    Vec2i size{256, 256};
    /// Degrees round from straight ahead of the subject towards its right, and up.
    Vec2 angle{35, 15};
    /// The share of the picture that the subject fills.
    float fill = 0.9f;
    /// sRGB.
    Vec3 paint{0.9f, 0.16f, 0.1f};
    Finish finish;
    /// White where its alpha says so.
    const Bitmap* vinyl = nullptr;
    bool shadow = false;
};

/// Renders a mesh of car surfaces on a clear background. Icons are made this way so that the bake needs no graphics
/// driver.
Bitmap Photograph(const MeshBuilder& mesh, const Shot& shot);

} // namespace Bake
