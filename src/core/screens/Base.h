#pragma once

#include "engine/scene/RectTransform.h"

namespace Halvik {
class GameManager;
}

/// The common base of screens, popups, managers and widgets.
class Base : public Component {
public:
    /// Null until the first scene has loaded.
    static Ref<Halvik::GameManager> gameManager();

    /// Null for an object that is not part of the interface.
    Ref<RectTransform> rectTransform() const { return AsRect(); }
    Ref<RectTransform> parentRectTransform() const;

    /// By default, whether the object is switched on.
    virtual void SetVisible(bool value) { SetActive(value); }
    virtual bool Visible() const { return Owner().IsActiveSelf(); }

    void DestroySceneObject(float delay = 0) { Destroy(Owner(), delay); }
    void DestroyScript(float delay = 0) { Destroy(*this, delay); }

    /// Calls back after that much game time, unless the object is destroyed or switched off first. For a millisecond or
    /// less it calls back before it returns.
    void DelayCall(float seconds, Action callback);

protected:
    /// A delay up to this long counts as none.
    static constexpr float NoDelay = 0.001f;
};
