#pragma once

#include "bake/mesh/MeshBuilder.h"
#include "bake/world/Recipes.h"

namespace Bake::World {

/// The sub-meshes of a model, each drawn with the material of its name.
enum Surface { Road, Ground, Scenery, Afloat, Facade, Sign, Glow };

/// A lamp that throws a pool of light around it.
struct Lamp {
    Vec3 position;
    float radius = 0;
    float power = 1;

    /// The light that reaches a point, which may lie in the next or the previous road piece.
    float LightAt(Vec3 point) const;
};

struct Halo {
    Vec3 position;
    float radius = 0;
    Vec3 color;
    bool burnsByDay = false;
};

/// A place for an object template, for what has to move or is decided at run time.
struct Marker {
    Vec3 position;
    std::string path;
};

/// A prop or a whole road piece while it is being put together.
///
/// Until Finish, a sign's texture coordinates run from 0 to 1, its red channel is the number of its picture, and its
/// green channel is 1 when the picture may be seen mirrored.
struct Model {
    MeshBuilder mesh;
    std::vector<Lamp> lamps;
    std::vector<Halo> halos;
    std::vector<Marker> markers;

    void Add(Model other, const Mat4& placement);
    /// Points the signs into their atlas and turns the halos into faces, as the shaders expect them.
    void Finish();
};

} // namespace Bake::World
