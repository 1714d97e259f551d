#pragma once

#include "engine/base/Fields.h"

/// Four whole numbers by index: the tables of the configuration that go by finishing position.
struct Vector4Int {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    /// Every index but 0, 1 and 2 means w.
    int& operator[](int index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    int operator[](int index) const { return Vector4Int{*this}[index]; }
    bool operator==(const Vector4Int&) const = default;

    std::string ToString() const;

    HALVIK_RECORD(Vector4Int, x, y, z, w)
};
