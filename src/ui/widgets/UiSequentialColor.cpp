/*
 * Collects the graphics once at creation, then a task moves the highlight on by one at each
 * interval. Disabling stops the task, and enabling starts it again from the first.
 */
#include "ui/widgets/UiSequentialColor.h"

#include "core/helpers/TransformEx.h"

HALVIK_REGISTER(UiSequentialColor)

void UiSequentialColor::OnCreate()
{
    const std::vector<Graphic*> found = objects->GetComponentsInChildren<Graphic>();
    graphics.assign(found.begin(), found.end());
}

Task UiSequentialColor::Cycle()
{
    for (int index = 0;; ++index) {
        const int count = graphics.empty() ? objects->ChildCount() : static_cast<int>(graphics.size());
        // The count is taken anew each time, as children may come and go. At least 1 keeps the
        // remainder defined when there are none.
        index %= std::max(count, 1);
        if (graphics.empty())
            TransformEx::SetActiveChild(objects, index);
        for (int other = 0; const Ref<Graphic>& graphic : graphics)
            graphic->color = other++ == index ? highlightColor : defaultColor;
        co_await Seconds(interval);
    }
}
