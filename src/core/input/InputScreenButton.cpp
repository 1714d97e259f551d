/*
 * Ties an on-screen button to its virtual one and switches its looks: the pressed look follows
 * press and release, the other two follow intractable after each frame.
 */
#include "core/input/InputScreenButton.h"

namespace Halvik {
namespace {

void Show(SceneObject* look, bool isShown)
{
    if (look)
        look->SetActive(isShown);
}

} // namespace

HALVIK_REGISTER(InputScreenButton)

InputManager::Button& InputScreenButton::VirtualControl() const
{
    using namespace InputManager;
    static constexpr std::array ByType{&Jump, &Fire, &Accelerate, &Boost, &Break, &Left, &Right, &Horn};
    // The type is the index, so the array must keep the order of the enum.
    return *ByType.at(static_cast<std::size_t>(type));
}

bool InputScreenButton::OnPress(PointerEvent&)
{
    if (intractable)
        Show(pressImage, true);
    return intractable;
}

void InputScreenButton::OnRelease()
{
    Show(pressImage, false);
}

void InputScreenButton::AfterFrame()
{
    Show(disabledImage, !intractable);
    Show(normalImage, intractable);
}

void InputScreenButton::OnCreate()
{
    // Gives the right looks before the first frame ends.
    AfterFrame();
    Show(pressImage, false);
}

} // namespace Halvik
