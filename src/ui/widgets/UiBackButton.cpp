/*
 * Subscribes to the button once in Start, and looks for the enclosing state only at the tap, so it
 * finds the one that holds the button then.
 */
#include "ui/widgets/UiBackButton.h"

#include "core/screens/GameState.h"
#include "engine/canvas/Button.h"

HALVIK_REGISTER(UiBackButton)

Task UiBackButton::Start()
{
    Ref
    {
        GetComponent<Button>()
    } -> onClick.Add(*this, [this] {
        Ref
        {
            GetComponentInParent<Halvik::GameState>()
        } -> Back();
    });
    return {};
}
