/*
 * Works out where the list's content must stand for this item to be near the middle of the view,
 * and glides it there in a task.
 */
#include "ui/widgets/UiScrollSnapItem.h"

#include "core/helpers/TransformEx.h"

HALVIK_REGISTER(UiScrollSnapItem)

namespace {

constexpr float BelowMiddle = 30;
constexpr float SecondsPerUnit = 0.001f;

} // namespace

void UiScrollSnapItem::Snap()
{
    if (!scroller)
        scroller = GetComponentInParent<ScrollView>();
    const float viewHeight = scroller->content->Owner().Parent()->AsRect()->Height();
    // Ends this item's earlier glide, or two tasks would move the content at once.
    Tasks::Stop(scrolling);
    // An item at y -500 in a view 400 high gives -30 + 500 - 200 = 270.
    scrolling = StartTask(ScrollTo(-BelowMiddle - AsRect()->AnchoredPosition().y - viewHeight / 2));
}

Task UiScrollSnapItem::Start()
{
    if (!button)
        button = GetComponentInChildren<Button>(Search::IncludeInactive);
    if (button)
        button->onClick.Add(*this, [this] { Snap(); });
    return {};
}

Task UiScrollSnapItem::ScrollTo(float target)
{
    const float start = scroller->content->AnchoredPosition().y;
    const float duration = std::abs(target - start) * SecondsPerUnit;
    // A way of 270 units takes 0.27 seconds; no way at all skips the loop. Smoothstep stops at 1,
    // so a last frame that runs over still ends exactly on the target.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDelta();
        TransformEx::SetAnchordPositionY(scroller->content,
                                         glm::mix(start, target, glm::smoothstep(0.0f, duration, elapsed)));
        co_await EndOfFrame();
    }
}
