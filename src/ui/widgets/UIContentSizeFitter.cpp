/*
 * Lays the active children out one after another and sets the list's height from the furthest of
 * them, as the option flags ask. Positions come before the height, because the height is measured
 * from them.
 */
#include "ui/widgets/UIContentSizeFitter.h"

#include "core/helpers/CoreEx.h"

namespace Halvik {

HALVIK_REGISTER(UIContentSizeFitter)

void UIContentSizeFitter::Perform()
{
    if (CoreEx::IsFlagOn(options, Option::ItemPosition))
        PositionItems();
    if (CoreEx::IsFlagOn(options, Option::ContentSize))
        FitSize();
}

void UIContentSizeFitter::Update()
{
    if (CoreEx::IsFlagOn(options, Option::Automatic))
        Perform();
}

void UIContentSizeFitter::PositionItems()
{
    // An item anchored past the middle gets its offset negated, so it still moves inwards.
    // Top-anchored items 50 high, with padding 10 and space 5, stand at y -10 and -65.
    const auto inwards = [](float offset, float anchor) { return anchor > 0.5f ? -offset : offset; };
    Vec2 offset{0, padding};
    for (const SceneObject* child : Owner().Children()) {
        if (!child->IsActive())
            continue;
        RectTransform& item = *child->AsRect();
        item.SetAnchoredPosition({inwards(offset.x, item.AnchorMax().x), inwards(offset.y, item.AnchorMax().y)});
        offset += Vec2{vPading, item.Height() + space};
    }
}

void UIContentSizeFitter::FitSize()
{
    float reach = 0;
    for (const SceneObject* child : Owner().Children())
        if (child->IsActive())
            reach = std::max(reach, std::abs(child->AsRect()->Height() - child->AsRect()->AnchoredPosition().y));
    // In that example the second item reaches 50 + 65 = 115, and the list becomes 125 high. With
    // no active child only the padding is left.
    AsRect()->SetHeight(reach + padding);
}

} // namespace Halvik
