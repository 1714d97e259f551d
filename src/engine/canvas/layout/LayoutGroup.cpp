/*
 * Gathers a group's children into a list of items, then sizes and places them within the padded
 * room. Measuring and arranging each gather the list afresh, so the steps that lines and grids
 * supply work on the children as they are now. Offsets run right and down from the room's top
 * left, and become local coordinates, whose y runs up, just before an item is placed.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/SizeFitter.h"

inline namespace Engine {

HALVIK_REGISTER(LayoutElement)
HALVIK_REGISTER(RowLayout)
HALVIK_REGISTER(ColumnLayout)
HALVIK_REGISTER(GridLayout)

namespace {

/// Layouts count from the top left.
constexpr Vec2 RightAndDown{1, -1};

Vec2 FromTopLeft(TextAnchor anchor)
{
    return {AnchorFraction(anchor).x, 1 - AnchorFraction(anchor).y};
}

Vec2 PointIn(const Rect& room, Vec2 fromTopLeft)
{
    return Vec2{room.min.x, room.max.y} + fromTopLeft * RightAndDown;
}

/// For a final class, which needs no cast to be recognised.
template <class T>
const T* Exactly(const Component& component)
{
    return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

} // namespace

Vec2 LayoutGroup::PreferredSize()
{
    CollectItems();
    return ItemsSize() + Vec2{padding.x + padding.z, padding.y + padding.w};
}

Rect LayoutGroup::Room() const
{
    const Rect rect = AsRect()->LocalRect();
    // Local y runs up, so the bottom padding, w, raises the minimum and the top padding, y, lowers
    // the maximum.
    return {rect.min + Vec2{padding.x, padding.w}, rect.max - Vec2{padding.z, padding.y}};
}

void LayoutGroup::Arrange()
{
    CollectItems();
    PlaceItems();
}

void LayoutGroup::CollectItems()
{
    items.clear();
    for (const SceneObject* child : Owner().Children()) {
        RectTransform* rect = child->AsRect();
        if (!rect || !child->IsActiveSelf())
            continue;
        Item item{rect, rect->Size(), glm::notEqual(rect->AnchorMin(), rect->AnchorMax())};
        bool isIgnored = false;
        for (const auto& component : child->Components()) {
            if (const auto* fitter = Exactly<SizeFitter>(*component))
                item.isFitted = {fitter->Fits(0), fitter->Fits(1)};
            const auto* element = Exactly<LayoutElement>(*component);
            isIgnored |= element && element->ignore;
            if (element && element->flex > 0)
                item.flex[MainAxis()] = element->flex;
        }
        // Done after the loop, since the fitter may come before or after the element: a fitted
        // axis has no flex, whatever the anchors or the element ask for.
        item.flex *= Vec2{glm::not_(item.isFitted)};
        if (!isIgnored)
            items.push_back(item);
    }
}

void LayoutGroup::Place(const Item& item, Vec2 topLeft, Vec2 size)
{
    if (!item.rect)
        return;
    SceneObject& object = item.rect->Owner();
    // This is where the pivot goes: with the top left at (10, 90), a size of (40, 20) and a
    // centred pivot, it is (30, 80).
    const Vec3 position{topLeft + size * (item.rect->Pivot() - Vec2{0, 1}), object.LocalPosition().z};
    if (position != object.LocalPosition())
        object.SetLocalPosition(position);
    Resize(*item.rect, size);
}

Vec2 LineLayout::ItemsSize() const
{
    const int along = MainAxis();
    Vec2 total;
    for (const Item& item : items) {
        const Vec2 fixed = item.size * Vec2{glm::equal(item.flex, Vec2{})};
        total[along] += fixed[along] + (&item == &items.front() ? 0 : spacing);
        total[1 - along] = std::max(total[1 - along], fixed[1 - along]);
    }
    return total;
}

void LineLayout::PlaceItems()
{
    const int along = MainAxis();
    const int across = 1 - along;
    const Rect room = Room();
    const Vec2 fraction = FromTopLeft(alignment);
    const float free = room.Size()[along] - ItemsSize()[along];
    float totalFlex = 0;
    for (const Item& item : items)
        totalFlex += item.flex[along];

    Vec2 offset;
    offset[along] = totalFlex > 0 ? 0 : free * fraction[along];
    for (const Item& item : items) {
        Vec2 size = item.size;
        // With a spacing of 10 in a room of 160, children of 50, flex 1 and 30 leave 160 - 100 =
        // 60 free. The middle one takes it all, and the offsets are 0, 60 and 130. When the room
        // is too small, a flexible child gets 0.
        if (item.flex[along] > 0)
            size[along] = std::max(0.0f, free) * item.flex[along] / totalFlex;
        if (item.flex[across] > 0)
            size[across] = room.Size()[across];
        offset[across] = (room.Size() - size)[across] * fraction[across];
        Place(item, PointIn(room, offset), size);
        offset[along] += size[along] + spacing;
    }
}

Vec2i GridLayout::Cells() const
{
    // An empty group counts as one item, so that CellSize does not divide by 0 columns.
    const int count = std::max(1, static_cast<int>(items.size()));
    if (rows > 0)
        return {(count + rows - 1) / rows, rows};
    constexpr float Rounding = 0.01f;
    // The last column has no spacing after it, so one spacing is added to the width: a room of 320
    // with cells of 100 and a spacing of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Room().Width() + spacing.x + Rounding) / std::max(1.0f, cellSize.x + spacing.x));
    const int across = columns > 0 ? columns : cellSize.x > 0 ? std::max(1, fitting) : 1;
    return {across, (count + across - 1) / across};
}

Vec2 GridLayout::CellSize() const
{
    const float shared = (Room().Width() + spacing.x) / static_cast<float>(Cells().x) - spacing.x;
    return {cellSize.x > 0 ? cellSize.x : shared, cellSize.y};
}

Vec2 GridLayout::ItemsSize() const
{
    return items.empty() ? Vec2{} : Vec2{Cells()} * (CellSize() + spacing) - spacing;
}

void GridLayout::PlaceItems()
{
    const Rect room = Room();
    const Vec2i cells = Cells();
    const Vec2 cell = CellSize();
    const Vec2 start = (room.Size() - ItemsSize()) * FromTopLeft(alignment);
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        // With 3 rows, index 5 is column 1, row 2; with 3 columns, it is column 2, row 1.
        const Vec2i place = rows > 0 ? Vec2i{index / rows, index % rows} : Vec2i{index % cells.x, index / cells.x};
        const Item& item = items[index];
        Place(item, PointIn(room, start + Vec2{place} * (cell + spacing)), glm::mix(cell, item.size, item.isFitted));
    }
}

} // namespace Engine
