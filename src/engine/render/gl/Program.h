#pragma once

#include "engine/base/Maths.h"
#include "engine/render/gl/Handle.h"

#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {
namespace Gl {

/// A uniform of a program, which remembers its value so that an unchanged one costs no call. Setting needs the program
/// to be in use.
class Uniform {
public:
    Uniform(unsigned program, int index);

    bool IsSampler() const;
    bool IsCubeSampler() const;
    /// Takes as many components as the uniform has; a sampler takes the number of its unit.
    void Set(Vec4 value)
    {
        if (value != known[0])
            Send(value);
    }
    /// A mat3 takes the upper left.
    void Set(const Mat4& value);

    std::string name;

private:
    void Send(Vec4 value);

    int location = -1;
    unsigned type = 0;
    Mat4 known{0};
};

/// A linked pair of a vertex and a fragment shader.
class Program {
public:
    Program() = default;
    /// Compiles the one text twice, with VERTEX and then FRAGMENT defined. Throws std::runtime_error with the driver's
    /// words.
    explicit Program(std::string_view source);

    explicit operator bool() const { return static_cast<bool>(handle); }

    void Use() const;
    std::vector<Uniform> ListUniforms() const;

private:
    Handle handle;
};

} // namespace Gl
} // namespace Engine
