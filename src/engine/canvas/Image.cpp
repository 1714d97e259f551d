/*
 * Draws a coloured box or a sprite with optional rounding, skew, outline, shadow and partial fill.
 * BuildMesh finds the rectangle shown, drops images out of sight, reports areas it covers solidly,
 * and sets up cuts for a partial fill. Draw then chooses between the sliced, tiled and plain ways
 * of adding geometry. DescribeShape lets the canvas reuse an earlier mesh, so it has to keep step
 * with what the drawing code reads.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/drawing/Box.h"

#include <algorithm>

inline namespace Engine {

HALVIK_REGISTER(Image)

namespace {

// The corners are fractions of the whole, so {0, 0} to {0.5, 1} is its left half.
Rect PartOf(const Rect& whole, Vec2 from, Vec2 to)
{
    return {whole.min + whole.Size() * from, whole.min + whole.Size() * to};
}

Rect Around(Vec2 centre, Vec2 size)
{
    return {centre - size / 2.0f, centre + size / 2.0f};
}

Rect Inset(const Rect& rect, float inset)
{
    return {rect.min + inset, rect.max - inset};
}

Rect FilledPart(const Rect& whole, Image::Fill fill, float amount)
{
    using enum Image::Fill;
    // Each direction moves one edge: at an amount of 0.25, Left keeps 0 to 0.25 of the width and
    // Right keeps 0.75 to 1.
    return PartOf(whole, {fill == Right ? 1 - amount : 0, fill == Top ? 1 - amount : 0},
                  {fill == Left ? amount : 1, fill == Bottom ? amount : 1});
}

/// At right angles to a clock's hand, pointing the way it moves.
Vec2 Clockwise(float turns)
{
    // At 0 turns the hand points up and this gives {1, 0}, to the right; at a quarter turn it
    // gives {0, -1}, downwards.
    return {std::cos(2 * Pi * turns), -std::sin(2 * Pi * turns)};
}

} // namespace

void Image::BuildMesh(CanvasMesh& mesh)
{
    const Rect exact = ShownRect();
    // How far shadow and skew may paint beyond the rectangle, so that an image whose shadow alone
    // is in sight is still built. A shadow of 8 offset by {3, 4} reaches 13.
    const float reach = shadowSize + length(shadowOffset) + std::abs(skew) * exact.Height();
    // Written as a negated test so that a size that is not a number is turned away too.
    if (fillAmount <= 0 || !(exact.Width() > 0 && exact.Height() > 0) ||
        !mesh.Sees({exact.min - reach, exact.max + reach}))
        return;

    const Vec2 corner = mesh.Snapped(exact.min);
    // Snapping may bring both edges of a thin box together; the minimum extent keeps it visible.
    Box box = BoxOver({corner, glm::max(mesh.Snapped(exact.max), corner + 1 / mesh.Density())});
    if (fillAmount >= 1) {
        // Rounded corners let through what is behind them, so the area reported is inset by the
        // largest radius: 20 on a 200x100 box leaves 160x60. Square corners lose nothing.
        if (IsOpaque() && mesh.Covers(box.rect))
            mesh.HideWindow();
        else if (IsOpaqueWithinCorners())
            mesh.Hide(Inset(box.rect, std::max({radius.x, radius.y, radius.z, radius.w, 0.0f})));
        return Draw(mesh, box);
    }
    if (fill == Fill::Radial)
        return DrawRadially(mesh, box);

    // A box shrinks and so keeps the shape of its ends; a sprite is cut.
    const Rect filled = FilledPart(box.rect, fill, fillAmount);
    const Vec2 inward = fill == Fill::Left || fill == Fill::Right ? Vec2{1, 0} : Vec2{0, 1};
    // The two cuts face each other and keep the strip between them, so the sprite is revealed in
    // place instead of being squeezed.
    if (sprite) {
        mesh.AddCut(filled.min, inward);
        mesh.AddCut(filled.max, -inward);
    } else {
        box.rect = filled;
    }
    Draw(mesh, box);
}

bool Image::DescribeShape(ShapeKey& key) const
{
    // By identity, which no other texture takes after this one is gone, as its address may be.
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    // A field that shapes the mesh but is left out here would go on showing the old picture after
    // a change, so a new one must be added to this list as well.
    key.Add(color, texture ? texture->InstanceId() : ObjectId{}, fit, border, fill, fillAmount, radius, skew, gradient,
            horizontalGradient, outlineWidth, outlineColor, outlineBottomColor, shadowSize, shadowColor, shadowOffset);
    if (texture)
        key.Add(texture->Size(), texture->IsOpaque());
    return true;
}

Rect Image::ShownRect() const
{
    const Rect rect = AsRect()->LocalRect();
    if (!sprite || fit != Fit::Contain)
        return rect;
    // The smaller scale keeps the whole sprite inside: a 50x50 sprite in 200x100 has scales 4 and
    // 2, and is shown at 100x100 in the middle.
    const Vec2 scale = rect.Size() / sprite->Size();
    return Around(rect.Center(), sprite->Size() * std::min(scale.x, scale.y));
}

bool Image::IsOpaque() const
{
    return radius == Vec4{} && IsOpaqueWithinCorners();
}

bool Image::IsOpaqueWithinCorners() const
{
    // A false answer costs only drawing that could have been spared, while a wrong true would lose
    // what lies behind, so the less simple shapes are ruled out.
    const bool isPlain = fit != Fit::Sliced && fit != Fit::Tiled && skew == 0;
    return isPlain && color.a * gradient[0].a * gradient[1].a >= 1 && (!sprite || sprite->texture->IsOpaque());
}

Box Image::BoxOver(const Rect& rect) const
{
    Box box{.rect = rect, .radius = radius, .skew = skew, .outlineWidth = outlineWidth};
    // With no fill set, Draw leaves out the sprite as well, and a transparent image can still show
    // its outline and shadow.
    if (color.a > 0)
        box.fill = Box::Gradient(rect, color * gradient[0], color * gradient[1], horizontalGradient);
    box.outline = Box::Gradient(rect, outlineColor, outlineBottomColor.value_or(outlineColor));
    return box;
}

/// Two cuts leave a wedge of at most half a turn.
void Image::DrawRadially(CanvasMesh& mesh, const Box& box) const
{
    for (const float start : {0.0f, 0.5f}) {
        if (start >= fillAmount)
            return;
        // The first wedge's cuts must go before the second is set, or the two would leave nothing
        // in common. At a fill of 0.75 the wedges run from 0 to 0.5 and from 0.5 to 0.75.
        mesh.ClearCuts();
        mesh.AddCut(box.rect.Center(), Clockwise(start));
        mesh.AddCut(box.rect.Center(), -Clockwise(std::min(fillAmount, start + 0.5f)));
        Draw(mesh, box);
    }
}

void Image::Draw(CanvasMesh& mesh, Box box) const
{
    // These two ways return early, so shadow, outline, corner radius, skew and gradient have no
    // part in them.
    if (sprite && box.fill && fit == Fit::Sliced)
        return DrawSliced(mesh, box.rect);
    if (sprite && box.fill && fit == Fit::Tiled)
        return DrawTiled(mesh, box.rect);

    mesh.UsePlain(sprite || !box.fill ? Rect{} : box.rect);
    if (shadowSize > 0 && shadowColor.a > 0)
        box.DrawShadow(mesh, shadowSize, shadowColor, shadowOffset);
    if (sprite && box.fill) {
        const Vec2 scales = box.rect.Size() / sprite->Size();
        const float scale = std::max(scales.x, scales.y);
        // For Cover the larger scale makes the picture overhang the box, which then shows its
        // middle. A 50x50 sprite over 200x100 is mapped to 200x200, and the central half of its
        // height is seen.
        const Rect area = fit == Fit::Cover ? Around(box.rect.Center(), sprite->Size() * scale) : box.rect;
        Box picture = box;
        picture.uv = Box::Mapping(area, mesh.UsePicture(sprite->texture, scale));
        // The picture goes first without an outline; the box, its fill removed, then adds the
        // outline on top without the texture.
        picture.outlineWidth = 0;
        picture.Draw(mesh);
        mesh.SetTexture(nullptr);
        box.fill.reset();
    }
    box.Draw(mesh);
}

void Image::DrawSliced(CanvasMesh& mesh, const Rect& rect) const
{
    const Rect uv = mesh.UsePicture(sprite->texture, 1);
    // The border is read as left, top, right, bottom, so x and w belong to the lower corner, z and
    // y to the upper.
    const Vec2 low{border.x, border.w};
    const Vec2 high{border.z, border.y};
    // Borders too big for the rectangle shrink to fit: 30 and 30 in a width of 40 become 20 each.
    // The floor of 1 avoids dividing by zero when there is no border.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Rect innerUv = PartOf(uv, low / sprite->Size(), 1.0f - high / sprite->Size());
    const std::array points{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const std::array uvs{uv.min, innerUv.min, innerUv.max, uv.max};
    // Four lines along an axis bound three cells, so x and y run from 0 to 2.
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mesh.AddRect(cell(points, x, y), cell(uvs, x, y), color);
}

void Image::DrawTiled(CanvasMesh& mesh, const Rect& rect) const
{
    const Rect uv = mesh.UsePicture(sprite->texture, 1);
    // Rounded up to cover the remainder: a width of 250 with a sprite of 100 takes three tiles.
    const Vec2i tiles = glm::ceil(rect.Size() / sprite->Size());
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            const Vec2 corner = rect.min + Vec2{x, y} * sprite->Size();
            const Rect tile{corner, glm::min(corner + sprite->Size(), rect.max)};
            // An edge tile takes a matching part of the picture, so that it is cropped and not
            // squeezed: a tile 50 wide shows the left half of a sprite of 100.
            mesh.AddRect(tile, PartOf(uv, {}, tile.Size() / sprite->Size()), color);
        }
    }
}

} // namespace Engine
