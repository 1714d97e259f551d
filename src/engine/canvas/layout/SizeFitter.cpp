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
        size[axis] = std::max(minSize[axis], Preferred(axis));
        if (maxSize[axis] > 0)
            size[axis] = std::min(size[axis], maxSize[axis]);
        Resize(*AsRect(), size);
    }
}

float SizeFitter::Preferred(int axis) const
{
    if (auto* group = GetComponent<LayoutGroup>())
        return group->PreferredSize()[axis];
    const auto* label = GetComponent<Label>();
    return label ? Measure(*label, axis) : 0;
}

} // namespace Engine
