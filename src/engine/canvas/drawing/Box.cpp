#include "engine/canvas/drawing/Box.h"

#include <algorithm>

inline namespace Engine {
namespace {

constexpr int MostSegments = 16;
/// Clockwise from the top left, as the radii are.
constexpr Vec2 CornerSides[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
/// A bell curve's tail: the distance from the edge and the strength there, both as fractions.
constexpr Vec2 ShadowProfile[] = {{0, 1}, {0.28f, 0.46f}, {0.6f, 0.12f}, {1, 0}};

/// A quarter circle from (1, 0) to (0, 1).
const std::vector<Vec2>& Arc(int segments)
{
    static const auto arcs = [] {
        std::array<std::vector<Vec2>, MostSegments + 1> made{{{Vec2{1, 1}}}};
        for (int count = 1; count <= MostSegments; ++count) {
            for (int step = 0; step <= count; ++step) {
                const float angle = Pi / 2 * static_cast<float>(step) / static_cast<float>(count);
                made[count].emplace_back(std::cos(angle), std::sin(angle));
            }
        }
        return made;
    }();
    return arcs[segments];
}

/// A chord misses its arc by r(π/2n)²/8, so n = 1.1√r keeps that near a quarter of a pixel. A sharp corner has none.
int SegmentsFor(float pixels)
{
    return pixels < 1 ? 0 : std::min(MostSegments, CeilToInt(1.1f * std::sqrt(pixels)));
}

bool IsEven(const Box::Ramp<Color>& ramp)
{
    return ramp.alongX == Color::Clear && ramp.alongY == Color::Clear;
}

Color Over(Color top, Color below)
{
    const float alpha = top.a + below.a * (1 - top.a);
    return alpha > 0 ? Lerp(below, top, top.a / alpha).WithAlpha(alpha) : top;
}

/// Adds closed loops of vertices parallel to a box's edge, and joins each to the one before.
class Rings {
public:
    /// The reach is how far outside the box a loop may lie.
    Rings(CanvasMesh& mesh, const Box& box, float reach) : mesh{mesh}, box{box}
    {
        const float largest = std::min(box.rect.Width(), box.rect.Height()) / 2;
        radius = glm::clamp(box.radius, 0.0f, largest);
        const float widest = std::max({radius.x, radius.y, radius.z, radius.w});
        arc = Arc(SegmentsFor((widest + reach) * mesh.Density()));
        count = static_cast<std::uint32_t>(4 * arc.size());
    }

    template <class Paint>
    void Add(float inset, Paint&& colorAt, Vec2 offset = {})
    {
        const Vec2 half = glm::max(box.rect.Size() / 2.0f - inset, 0.0f);
        std::uint32_t last = 0;
        for (int corner = 0; corner < 4; ++corner) {
            const float bend = arc.size() > 1 ? std::max(0.0f, radius[corner] - inset) : 0;
            for (const Vec2& step : arc) {
                const Vec2 direction = corner % 2 == 0 ? step : Vec2{step.y, step.x};
                const Vec2 local = CornerSides[corner] * (half - bend + direction * bend);
                const Vec2 point = box.rect.Center() + local;
                last = mesh.AddVertex({point + offset + Vec2{box.skew * local.y, 0}, box.uv.At(point), colorAt(point)});
            }
        }
        if (const auto previous = std::exchange(first, last + 1 - count))
            Join(*previous, *first);
    }

    /// In level bands, which rasterise faster than the slivers of a fan.
    void FillLast()
    {
        const auto at = [&](std::uint32_t step) { return *first + (step + count / 4) % count; };
        ConnectEach(*first, count, 2 * (count / 2 - 1), [&](auto&& connect) {
            for (std::uint32_t step = 0; step + 1 < count / 2; ++step) {
                connect(at(step), at(step + 1), at(count - 1 - step));
                connect(at(step + 1), at(count - 2 - step), at(count - 1 - step));
            }
        });
    }

private:
    /// The inner loop follows the outer one.
    void Join(std::uint32_t outer, std::uint32_t inner)
    {
        ConnectEach(outer, inner + count - outer, 2 * count, [&](auto&& connect) {
            for (std::uint32_t step = 0, before = count - 1; step < count; before = step++) {
                connect(outer + before, outer + step, inner + step);
                connect(outer + before, inner + step, inner + before);
            }
        });
    }

    /// Hands each of the triangles to the mesh to connect, or, where no cut reaches the vertices that they lie among,
    /// straight to its indices: a box has hundreds of triangles, in every frame.
    template <class Triangles>
    void ConnectEach(std::uint32_t from, std::uint32_t vertices, std::uint32_t triangles, Triangles&& eachTriangle)
    {
        if (!mesh.AreWhole(from, vertices)) {
            eachTriangle([&](std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.Connect(a, b, c); });
            return;
        }
        const std::span<std::uint32_t> corners = mesh.AppendTriangles(triangles);
        std::size_t next = 0;
        eachTriangle([&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            corners[next++] = a;
            corners[next++] = b;
            corners[next++] = c;
        });
    }

    CanvasMesh& mesh;
    const Box& box;
    Vec4 radius;
    std::span<const Vec2> arc;
    std::uint32_t count = 0;
    std::optional<std::uint32_t> first;
};

} // namespace

Box::Ramp<Color> Box::Gradient(const Rect& area, Color from, Color to, bool isHorizontal)
{
    const Color slope = (to - from) * (1 / (isHorizontal ? area.Width() : -area.Height()));
    if (isHorizontal)
        return {from - slope * area.min.x, slope, Color::Clear};
    return {from - slope * area.max.y, Color::Clear, slope};
}

Box::Ramp<Vec2> Box::Mapping(const Rect& area, const Rect& uv)
{
    const Vec2 slope = uv.Size() / area.Size();
    return {uv.min - slope * area.min, {slope.x, 0}, {0, slope.y}};
}

void Box::Draw(CanvasMesh& mesh) const
{
    const bool hasOutline = outlineWidth > 0;
    if (!fill && !hasOutline)
        return;
    const float halfPixel = 0.5f / mesh.Density();
    const auto edgeAt = [&](Vec2 point) {
        return !hasOutline ? fill->At(point) : fill ? Over(outline.At(point), fill->At(point)) : outline.At(point);
    };
    // Most boxes are of one colour, whose edge is then the same all round: blending the outline over the fill at every
    // vertex of every ring would come to that again.
    const bool isEven = (!hasOutline || IsEven(outline)) && (!fill || IsEven(*fill));
    const Color evenEdge = isEven ? edgeAt(rect.Center()) : Color{};
    const auto edge = [&](Vec2 point) { return isEven ? evenEdge : edgeAt(point); };
    const auto fadedEdge = [&](Vec2 point) { return edge(point).WithAlpha(0); };

    Rings rings{mesh, *this, 0};
    rings.Add(-halfPixel, fadedEdge);
    rings.Add(halfPixel, edge);
    if (hasOutline) {
        const float pixels = std::max(1.0f, std::round(outlineWidth * mesh.Density()));
        if (pixels > 1)
            rings.Add((2 * pixels - 1) * halfPixel, edge);
        rings.Add((2 * pixels + 1) * halfPixel, [&](Vec2 point) { return fill ? fill->At(point) : fadedEdge(point); });
    }
    if (fill)
        rings.FillLast();
}

void Box::DrawShadow(CanvasMesh& mesh, float size, Color color, Vec2 offset) const
{
    Rings rings{mesh, *this, size / 4};
    for (const Vec2& stop : ShadowProfile)
        rings.Add(-size * stop.x, [&](Vec2) { return color.WithAlpha(color.a * stop.y); }, offset * stop.x);
}

} // namespace Engine
