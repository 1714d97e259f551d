#pragma once

#include "core/screens/Base.h"
#include "engine/base/TypeName.h"

inline namespace Engine {
class Canvas;
}

namespace Halvik {

class GameState;

/// The screen manager: one current state over a back stack of state types, a stack of popups above it, and the back
/// key.
///
/// Closing never waits. A closed screen stays for as long as its PreClose asks, while the next one is already current.
/// A missing template is logged and opens nothing, so following the answer then throws.
class GameManager : public Base {
public:
    static Ref<GameManager> Instance();

    static Ref<GameState> CurrentState();
    /// Whether the current state is of one of these types.
    template <class... States>
    static bool IsCurrent()
    {
        return (... || dynamic_cast<const States*>(CurrentState().Get()));
    }
    /// The top popup, if any.
    static Ref<GameState> CurrentPopup();
    /// Whether no screen has been opened, and no popup is open.
    static bool IsEmpty();

    /// With the state or popup that has just opened.
    static inline Event<GameState*> OnOpenState;
    /// After Back, with the popup or state that is on top now; null when there is none.
    static inline Event<GameState*> OnBackButton;

    /// Replaces the current state. With resetStack the new one becomes the root. Popups stay open above it.
    template <class T>
    Ref<T> OpenState(bool resetStack = false)
    {
        return static_cast<T*>(ReplaceState(FindTemplate<T>(), resetStack));
    }

    template <class T>
    Ref<T> OpenPopup()
    {
        return static_cast<T*>(PushPopup(FindTemplate<T>()));
    }

    template <class T>
    Ref<T> OpenPopup(const SceneObject& popupTemplate)
    {
        return static_cast<T*>(PushPopup(popupTemplate.GetComponent<T>()));
    }

    /// Goes back to the previous state, unless the current one is the root. Answers the state that is current then.
    Ref<GameState> CloseState();
    /// False when the popup is not open.
    bool ClosePopup(GameState* popup);
    /// Closes the top popup, or all of them. Answers how many are still open.
    int ClosePopup(bool closeAll);
    /// Closes an open popup or the current state, and raises OnBackButton. Any other screen is ignored.
    GameManager& Back(GameState* state);

    /// Puts an interface object under the canvas, unless it has one of its own. An object of the world stays as it is.
    void AttachState(GameState* state);

    std::string templatePath = "Menus/";
    Ref<Canvas> canvas;

protected:
    void LateUpdate() override;

private:
    template <class T>
    const GameState* FindTemplate() const
    {
        static_assert(std::derived_from<T, GameState>);
        return FindTemplate(typeid(T));
    }

    const GameState* FindTemplate(const std::type_info& type) const;
    GameState* ReplaceState(const GameState* stateTemplate, bool resetStack);
    GameState* PushPopup(const GameState* popupTemplate);
    GameState& MakeCurrent(const GameState& stateTemplate);
    SceneObject* ParentFor(const GameState& screen) const;

    HALVIK_FIELDS(GameManager, Base, templatePath, canvas)
};

} // namespace Halvik
