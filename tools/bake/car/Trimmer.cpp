/*
 * Puts marks and bolt-on pieces on one half of a car body and joins the result with its mirror
 * image. Recipes give places in a view's coordinates; ToPlane turns them into body units,
 * StencilFor cuts the figure from the skin, and Lay or Sink raises or recesses it. Figures are
 * handled in recipe order, and those laid on the skin record their extent in `covered`, so a later
 * one lies above an earlier one that it overlaps. Attach places pieces by casting a ray at the
 * body.
 */
#include "bake/car/Trimmer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Bake {
namespace {

/// From the body towards whoever looks at it.
Vec3 Outward(View view)
{
    switch (view) {
    case View::Front:
        return {0, 0, 1};
    case View::Rear:
        return {0, 0, -1};
    case View::Side:
        return {1, 0, 0};
    default:
        return {0, 1, 0};
    }
}

/// The two axes of the view's plane.
std::pair<Vec3, Vec3> Axes(View view)
{
    if (view == View::Side)
        return {{0, 0, 1}, {0, 1, 0}};
    // Must match ToPlane, whose second coordinate is a height for the ends and the side but a z
    // for views from above.
    return {{1, 0, 0}, Outward(view).y > 0 ? Vec3(0, 0, 1) : Vec3(0, 1, 0)};
}

Outline Stroke(Vec2 from, Vec2 to, float width)
{
    // `along` is half the width long, so the ends below reach out by a quarter of the width and
    // neighbouring strokes overlap at a bend. The two points must differ, or normalize divides by
    // zero.
    const Vec2 along = glm::normalize(to - from) * (width / 2), across(-along.y, along.x);
    from -= along * 0.5f;
    to += along * 0.5f;
    return {from - across, to - across, to + across, from + across};
}

} // namespace

// `canvas` copies the parameter that `panels` then moves from, so it has to be declared first in
// the class. It stays uncut, which lets figures find skin even where Sink has opened the panels.
Trimmer::Trimmer(const Hull& hull, Detail detail, MeshBuilder skin, MeshBuilder panels, MeshBuilder roof)
    : hull(hull),
      detail(detail),
      skin(std::move(skin)),
      roof(std::move(roof)),
      canvas(panels),
      panels(std::move(panels))
{
}

Vec2 Trimmer::ToPlane(View view, Vec2 spot) const
{
    const BodyDesign& design = hull.Design();
    // Across the car, 1 is the flank: at a width of 1.8, 0.5 becomes 0.45.
    const float x = spot.x * design.width / 2, tip = design.length / 2;
    const auto height = [&](float z) { return glm::mix(hull.Floor(z), hull.Belt(z), spot.y); };
    switch (view) {
    case View::Front:
        return {x, height(tip)};
    case View::Rear:
        return {x, height(-tip)};
    case View::Side:
        // Floor and belt vary along the car, so the height is taken at the very z of the spot.
        return {design.Z(spot.x), height(design.Z(spot.x))};
    case View::Bonnet:
        // On the bonnet `spot.y` is a distance back from the nose, on the deck one forward from
        // the tail. With a length of 4, 0.3 gives z = 1.7 and -1.7.
        return {x, tip - spot.y};
    case View::Deck:
        return {x, spot.y - tip};
    case View::Roof:
        return {x, design.Z(glm::mix(design.cabin.stations[1], design.cabin.stations[2], spot.y))};
    }
    return {};
}

std::vector<Outline> Trimmer::Figures(View view, const Mark& mark, Vec2 shift) const
{
    const bool fine = detail == Detail::Fine;
    const auto placed = [&](Outline outline) {
        for (Vec2& point : outline)
            point = ToPlane(view, point + shift);
        return outline;
    };
    // Just the centre passes through ToPlane; the radius is in body units, so a disc stays round
    // whatever the view's scale. A disc takes precedence over a line, and a line over a shape or
    // box.
    if (mark.disc.z > 0)
        return {Outlines::Ellipse(ToPlane(view, Vec2(mark.disc) + shift), Vec2(mark.disc.z),
                                  fine && mark.disc.z > 0.045f ? 12 : 8)};
    if (!mark.line.empty()) {
        const Outline line = placed(mark.line);
        std::vector<Outline> strokes;
        // A line of n points becomes n - 1 separate outlines, because a stencil needs convex ones.
        // A single point draws nothing.
        for (size_t i = 1; i < line.size(); ++i)
            strokes.push_back(Stroke(line[i - 1], line[i], mark.width));
        return strokes;
    }
    const Outline corners =
        mark.shape.empty() ? Outlines::Rectangle({mark.box[0], mark.box[1]}, {mark.box[2], mark.box[3]}) : mark.shape;
    // Rounding follows placing, so that the view's scale does not stretch the corners.
    return {Outlines::Rounded(placed(corners), fine ? mark.round : 0)};
}

Stencil Trimmer::StencilFor(View view, const Outline& outline) const
{
    const Vec3 outward = Outward(view);
    const BodyDesign& design = hull.Design();
    // Trim on an end wraps round its corners as far as the wheel arch.
    const float nearest = view == View::Front  ? design.FrontAxle() + 0.1f
                          : view == View::Rear ? 0.1f - design.RearAxle()
                          : view == View::Side ? design.width / 4
                                               : 0;
    return {[axes = Axes(view)](const MeshVertex& vertex) {
                return Vec2(glm::dot(vertex.position, axes.first), glm::dot(vertex.position, axes.second));
            },
            [=](const MeshFace& face) {
                // The ends also take faces that look slightly away, which lets trim wrap round the
                // corners; the other views want faces turned clearly towards them.
                const float facing = outward.z != 0 ? -0.05f : 0.1f;
                return glm::dot(face.Normal(), outward) > facing && glm::dot(face.Centre(), outward) > nearest;
            },
            outline};
}

/// How far a figure must be lifted to lie above those that it overlaps.
float Trimmer::ClaimLayer(View view, const Outline& outline)
{
    // Overlap is judged by bounding boxes, so two slanting figures may count as overlapping
    // without touching. The outline must not be empty.
    Covered claim{view, outline.front(), outline.front(), 1};
    for (const Vec2& point : outline) {
        claim.min = glm::min(claim.min, point);
        claim.max = glm::max(claim.max, point);
    }
    for (const Covered& other : covered)
        if (other.view == view && glm::all(glm::lessThan(claim.min, other.max)) &&
            glm::all(glm::lessThan(other.min, claim.max)))
            claim.layer = std::max(claim.layer, other.layer + 1);
    covered.push_back(claim);
    // Traffic is seen from so far away that depth tells only wider gaps apart.
    const float gap = detail == Detail::Fine ? 0.002f : 0.008f;
    // A fine mark on the side in layer 2 rises 0.004, one on the front in layer 1 rises 0.003. The
    // extra half gap keeps side marks apart from those of other views where they meet at a corner.
    return gap * (static_cast<float>(claim.layer) + (view == View::Side ? 0 : 0.5f));
}

void Trimmer::Lay(View view, const Outline& outline, Coat coat, float proud)
{
    const MeshBuilder patch = StencilFor(view, outline).Inside(view == View::Roof ? roof : canvas);
    const float lift = ClaimLayer(view, outline) + proud;
    MeshBuilder mark = Lifted(patch, lift);
    // Walls start from the unlifted patch and rise by the same lift, so they close the gap between
    // the skin and the raised mark.
    if (proud > 0)
        mark.Add(BorderWalls(patch, [lift](const MeshVertex& vertex) { return vertex.normal * lift; }));
    marks.Add(mark.Paint(VertexColor(coat)));
}

void Trimmer::Sink(View view, const Outline& outline, Coat coat, float depth)
{
    const Stencil stencil = StencilFor(view, outline);
    const Vec3 inward = Outward(view) * -depth;
    MeshBuilder patch = stencil.Inside(canvas);
    // Panels and earlier marks are both opened, or they would cover the recess. This has to happen
    // before the new walls and floor join `marks`, which would otherwise be cut away too.
    panels = stencil.Outside(panels);
    marks = stencil.Outside(marks);
    // Walls come first because Move changes `patch` itself.
    marks.Add(BorderWalls(patch, [inward](const MeshVertex&) { return inward; }).Paint(VertexColor(Coat::Plastic)));
    marks.Add(patch.Move(inward).Paint(VertexColor(coat)));
}

MeshVertex Trimmer::Find(View view, Vec2 spot) const
{
    constexpr float OffSeam = 1e-4f, Afar = 20;
    const auto [across, up] = Axes(view);
    // The small offset keeps a ray at spot 0 from running exactly along the centre plane, where
    // the edge of the half body lies.
    const Vec2 point = ToPlane(view, spot) + OffSeam;
    const Vec3 origin = across * point.x + up * point.y + Outward(view) * Afar;
    // The roof is tried first, and a spot that misses it falls back to the skin.
    auto hit = view == View::Roof ? Probe(roof, origin, -Outward(view)) : std::nullopt;
    if (!hit)
        hit = Probe(skin, origin, -Outward(view));
    if (!hit)
        throw std::runtime_error(fmt::format("the spot [{}, {}] misses the body", spot.x, spot.y));
    return *hit;
}

void Trimmer::Attach(View view, const Piece& piece)
{
    const Vec3 origin = Find(view, piece.spot).position;
    pieces.Add(BuildPiece(piece, origin));
    if (!piece.exhaust)
        return;
    // A row of copies shares one mouth at its middle: two copies 0.1 apart give an offset of 0.05.
    // Half of `size.z` then leads to the rear end.
    const Vec3 mouth =
        origin + piece.at + piece.step * (static_cast<float>(piece.count - 1) / 2) - Vec3(0, 0, piece.size.z / 2);
    exhausts.push_back(mouth);
    if (mouth.x > 0.01f)
        exhausts.push_back(mouth * Vec3(-1, 1, 1));
}

void Trimmer::Apply(const Trim& trim)
{
    for (const Mark& mark : trim.marks) {
        for (int i = 0; i < mark.count; ++i) {
            for (const Outline& figure : Figures(trim.view, mark, mark.step * static_cast<float>(i))) {
                // The rim goes down before its figure, so the figure claims a higher layer. Under
                // a sunken mark the rim lies flat, and Sink then cuts its middle out.
                if (mark.rim > 0)
                    Lay(trim.view, Outlines::Grown(figure, mark.rim), mark.rimAs, std::max(0.0f, mark.proud));
                if (mark.proud < 0)
                    Sink(trim.view, figure, mark.as, -mark.proud);
                else
                    Lay(trim.view, figure, mark.as, mark.proud);
            }
        }
    }
    for (const Piece& piece : trim.pieces)
        Attach(trim.view, piece);
}

MeshBuilder Trimmer::Result() const
{
    // Pieces join after MirrorX because BuildPiece has already given them their mirror images.
    // Working on a copy of `panels` leaves the trimmer unchanged.
    return MeshBuilder(panels).Add(marks).MirrorX().Add(pieces);
}

} // namespace Bake
