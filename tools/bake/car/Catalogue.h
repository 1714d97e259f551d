#pragma once

#include "bake/Job.h"
#include "bake/car/Body.h"
#include "bake/car/Wheel.h"
#include "engine/base/Color.h"

namespace Bake {

/// What the vehicle recipes share: body styles, trims, wheels and the palette. Every method throws a DataError that
/// points at the faulty entry.
class Catalogue {
public:
    explicit Catalogue(Job& job);

    /// A model is a `style` with the values of `body` laid over it and the trims of `wears` added.
    BodyDesign Design(const DataNode& model) const;
    Body Build(const DataNode& model, Detail detail) const;
    MeshBuilder Wheel(const DataNode& id) const;
    Color Paint(const DataNode& id) const;

private:
    DataNode styles;
    TrimLibrary trims;
    DataNode wheels;
    DataNode palette;
};

/// The body's mesh with a wheel on each of its four anchors.
MeshBuilder OnWheels(const Body& body, const MeshBuilder& wheel);

} // namespace Bake
