#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <iterator>
#include <utility>

inline namespace Engine {

/// A seeded generator (PCG32) that gives the same numbers on every machine, which is what lets the players of a room
/// see the same road. Not for secrets: see Digest::SecureRandomBytes.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    /// The game's one shared generator. Main thread only. Effects that run only when there is a screen must use a
    /// generator of their own, or a race would depend on whether it is drawn.
    static Random& Shared();

    void Seed(std::int64_t seed);

    std::uint32_t Bits();
    /// 0 up to, but not including, the largest int.
    int Next();
    /// min up to, but not including, max; min when the range is empty.
    int Int(int min, int max);
    /// Both ends are included.
    float Float(float min = 0, float max = 1);
    /// 0 up to, but not including, 100.
    int Percent() { return Int(0, 100); }
    Vec3 InsideUnitSphere();

    template <class List>
    void Shuffle(List& list)
    {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[Int(0, count)]);
    }

private:
    std::uint64_t state = 0;
};

/// Smooth gradient noise in 0..1, with features about one unit apart.
float Noise(float x, float y);

} // namespace Engine
