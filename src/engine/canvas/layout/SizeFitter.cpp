/*
 * Fits a rectangle to its content, one axis at a time, between the minimum and the maximum size; a
 * layout group on the object goes before a label.
 */
#include "engine/canvas/layout/SizeFitter.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/layout/LayoutGroup.h"

inline namespace Engine {

HALVIK_REGISTER(SizeFitter)

/// One axis after the other, because a wrapped label's height follows from its width.
void SizeFitter::Fit()
{
    for (int axis = 0; axis < 2; ++axis) {
        if (!Fits(axis))
            continue;
        Vec2 size = AsRect()->Size();
        size[axis] = Clamp(Preferred(axis), minSize[axis], Limit(axis));
        Resize(*AsRect(), size);
    }
}

float SizeFitter::Preferred(int axis) const
{
    if (auto* group = GetComponent<LayoutGroup>())
        return group->PreferredSize()[axis];
    const auto* label = GetComponent<Label>();
    if (!label)
        return 0;
    return axis == 0 && label->bestFit ? std::min(Measure(*label, axis), WidthLeftInRow()) : Measure(*label, axis);
}

float SizeFitter::WidthLeftInRow() const
{
    auto* row = Owner().Parent() ? Owner().Parent()->GetComponent<RowLayout>() : nullptr;
    if (!row)
        return Unlimited;
    const auto* rowFitter = row->GetComponent<SizeFitter>();
    // A row that is fitted gets its width from its children, so its limit counts here and not its
    // present width.
    const float rowWidth = rowFitter && rowFitter->Fits(0) ? rowFitter->Limit(0) : row->AsRect()->Width();
    // The row's preferred width includes this label's present one, which is taken out again: 300 -
    // (280 - 120) leaves 140.
    return rowWidth - (row->PreferredSize().x - AsRect()->Width());
}

} // namespace Engine
