/*
 * One corner of a mesh, white where no colour is given.
 */
#pragma once

#include "engine/base/Color.h"

inline namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = Color::White;
};

} // namespace Engine
