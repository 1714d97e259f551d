#pragma once

#include "engine/canvas/TextAnchor.h"
#include "engine/canvas/layout/LayoutDriver.h"

inline namespace Engine {

/// Tells the layout group above how to treat this object.
class LayoutElement final : public Component {
public:
    /// The object keeps its own place, as a background or a badge does.
    bool ignore = false;
    /// Above 0: its share of the room that the others leave along a row or a column.
    float flex = 0;
    HALVIK_FIELDS(LayoutElement, Component, ignore, flex)
};

/// Places its object's active children, in order. It leaves their anchors alone, and reads them as wishes: a child
/// keeps its own size, except along an axis on which it stretches and has no SizeFitter.
class LayoutGroup : public LayoutDriver {
public:
    /// What the children need, with the padding.
    Vec2 PreferredSize();

    /// Left, top, right, bottom.
    Vec4 padding;
    /// Where the children go when there is room to spare.
    TextAnchor alignment = TextAnchor::MiddleCenter;

protected:
    struct Item {
        Ref<RectTransform> rect;
        Vec2 size;
        /// For each axis, its share of the free room; 0 where it has a size of its own.
        Vec2 flex;
        glm::bvec2 isFitted;
    };

    /// Inside the padding.
    Rect Room() const;
    static void Place(const Item& item, Vec2 topLeft, Vec2 size);
    /// The axis along which a LayoutElement's flex counts.
    virtual int MainAxis() const { return 0; }

    std::vector<Item> items;

private:
    void Arrange() final;
    void CollectItems();
    virtual Vec2 ItemsSize() const = 0;
    virtual void PlaceItems() = 0;

    HALVIK_FIELDS(LayoutGroup, Component, padding, alignment)
};

/// A row or a column. A child that stretches across the line fills it; one that stretches along it shares the free
/// room, so an empty object is a spacer.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

private:
    Vec2 ItemsSize() const final;
    void PlaceItems() final;

    HALVIK_FIELDS(LineLayout, LayoutGroup, spacing)
};

class RowLayout final : public LineLayout {
    HALVIK_FIELDS(RowLayout, LineLayout)
};

class ColumnLayout final : public LineLayout {
    int MainAxis() const override { return 1; }

    HALVIK_FIELDS(ColumnLayout, LineLayout)
};

/// Cells of one size, filled row by row; with a number of rows, column by column.
class GridLayout final : public LayoutGroup {
public:
    /// A width of 0 shares the group's width among the columns.
    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 is as many as fit.
    int columns = 0;
    int rows = 0;

private:
    Vec2 ItemsSize() const override;
    void PlaceItems() override;
    Vec2i Cells() const;
    Vec2 CellSize() const;

    HALVIK_FIELDS(GridLayout, LayoutGroup, cellSize, spacing, columns, rows)
};

} // namespace Engine
