#pragma once

#include "core/screens/GameManager.h"

namespace Halvik {

/// The base of every full screen (`State_…`) and every popup (`Popup_…`). Each is made from the template of its type's
/// name, and never reused: going back to a screen makes a new one.
class GameState : public Base {
public:
    /// Runs when the screen closes, and answers the seconds until it is destroyed. By default it hides every panel.
    virtual float PreClose();
    /// The back key. By default it closes the screen; an empty override swallows the key.
    virtual void Back();
    /// For authoring tools, when they add the component: names the object after the type.
    virtual void Reset();

protected:
    GameState() = default;
};

} // namespace Halvik
