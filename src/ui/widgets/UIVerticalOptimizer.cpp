/*
 * Compares each row with the viewport in every frame and switches it, or its children, on or off.
 */
#include "ui/widgets/UIVerticalOptimizer.h"

#include "core/helpers/TransformEx.h"

namespace Halvik {

HALVIK_REGISTER(UIVerticalOptimizer)

void UIVerticalOptimizer::Update()
{
    const float scrolled = AsRect()->AnchoredPosition().y;
    const float viewHeight = Ref
    {
        Owner().Parent()
    } -> AsRect()->Height();
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        SceneObject& row = Owner().Child(index);
        const float top = row.AsRect()->AnchoredPosition().y + scrolled;
        // Heights count down from the viewport's top. A row 100 high at y -300 with 250 scrolled
        // has its top at -50 and shows; at 400 scrolled its bottom is at 0 and it is hidden.
        const bool isInView = top - row.AsRect()->Height() < 0 && top + viewHeight > 0;
        if (manageChild)
            TransformEx::SetChilderenActive(row, isInView);
        else
            row.SetActive(isInView);
    }
}

} // namespace Halvik
