/*
 * Produces repeatable random numbers from one 64-bit state, and gradient noise from a hash of grid
 * cells that needs no state. The typed draws all come from Bits, so the number and order of calls
 * decide what follows.
 */
#include "engine/base/Random.h"

#include <bit>

inline namespace Engine {
namespace {

/// The SplitMix64 finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t Mix(std::uint64_t bits)
{
    bits += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Slope(int cellX, int cellY, Vec2 offset)
{
    constexpr float Diagonal = 0.70710678f;
    constexpr Vec2 Directions[] = {{1, 0},  {Diagonal, Diagonal},   {0, 1},  {-Diagonal, Diagonal},
                                   {-1, 0}, {-Diagonal, -Diagonal}, {0, -1}, {Diagonal, -Diagonal}};
    // Going through 32 bits stops the sign of a negative cellY from spilling into the half that
    // holds cellX.
    const std::uint64_t cell =
        std::uint64_t{static_cast<std::uint32_t>(cellX)} << 32 | static_cast<std::uint32_t>(cellY);
    return dot(Directions[Mix(cell) % std::size(Directions)], offset);
}

} // namespace

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

void Random::Seed(std::int64_t seed)
{
    // Mixing lets neighbouring seeds such as 1 and 2 start from unrelated states.
    state = Mix(static_cast<std::uint64_t>(seed));
}

std::uint32_t Random::Bits()
{
    // The state steps modulo 2^64, and the output is made from the old value, whose top five bits
    // choose the rotation.
    const std::uint64_t old = std::exchange(state, state * 6364136223846793005 + 1442695040888963407);
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Next()
{
    return Int(0, std::numeric_limits<int>::max());
}

int Random::Int(int min, int max)
{
    // An empty range draws nothing, so the state does not advance.
    if (max <= min)
        return min;
    const auto range = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the range without a division: for 0..100, bits of 0x80000000 give
    // 50. The 64-bit difference above cannot overflow, even from the smallest to the largest int.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * range >> 32));
}

float Random::Float(float min, float max)
{
    constexpr float Largest24Bits = 0xffffff;
    // A float holds 24 bits exactly, and dividing by the largest such number makes max reachable.
    return LerpUnclamped(min, max, static_cast<float>(Bits() >> 8) / Largest24Bits);
}

Vec3 Random::InsideUnitSphere()
{
    for (;;) {
        // Braces fix the order of the three draws, which function arguments would not. Points in
        // the corners of the cube are drawn again, so the number of draws varies.
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (dot(point, point) <= 1)
            return point;
    }
}

float Noise(float x, float y)
{
    constexpr float Period = 1 << 16;
    // Keeps the cell numbers small enough for int, whatever the input.
    const Vec2 point{std::fmod(x, Period), std::fmod(y, Period)};
    const int left = FloorToInt(point.x);
    const int bottom = FloorToInt(point.y);
    const Vec2 inside = point - Vec2(left, bottom);
    // This fade has zero slope at 0 and 1, so neighbouring cells join smoothly.
    const Vec2 fade = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);
    const auto row = [&](int up) {
        return Lerp(Slope(left, bottom + up, inside - Vec2(0, up)), Slope(left + 1, bottom + up, inside - Vec2(1, up)),
                    fade.x);
    };
    // Unit gradients reach at most √½ from zero.
    return Clamp01(0.5f + Lerp(row(0), row(1), fade.y) * 0.70710678f);
}

} // namespace Engine
