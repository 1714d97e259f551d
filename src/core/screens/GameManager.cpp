/*
 * Keeps one current state and a stack of popups above it, and opens, closes and replaces them.
 * States are made from templates, and their history holds only types, so going back builds a new
 * instance. Closing goes through Retire, and a new state goes through MakeCurrent, which also
 * places it among its siblings. The stacks and the current state are shared by the whole process,
 * not held by the manager object.
 */
#include "core/screens/GameManager.h"

#include "core/screens/GameState.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Halvik {
namespace {

Ref<GameManager> instance;
Ref<GameState> currentState;
// In both stacks the newest entry is the last.
std::vector<const std::type_info*> stateStack;
std::vector<Ref<GameState>> guiStack;

/// A popup can be destroyed without being closed, as by a scene load.
std::vector<Ref<GameState>>& OpenPopups()
{
    std::erase_if(guiStack, [](const GameState* popup) { return !popup; });
    return guiStack;
}

// The newest open popup, or the current state when there is none.
GameState* TopScreen()
{
    return OpenPopups().empty() ? currentState : guiStack.back();
}

/// A screen whose PreClose fails must still go, or it would cover its successors for good.
void Retire(const Ref<GameState> screen)
{
    float delay = 0;
    if (screen)
        RunLogged([&] { delay = screen->PreClose(); });
    // Asked again, because PreClose may itself have destroyed the screen. If PreClose threw, the
    // delay is still 0.
    if (screen)
        Destroy(screen->Owner(), delay);
}

/// Later siblings are drawn on top. A state goes just above the one it replaces, which keeps the header and the popups
/// above it.
void PlaceInOrder(SceneObject& state, const GameState* previous)
{
    const auto isSibling = [&](const GameState* other) { return other && other->Owner().Parent() == state.Parent(); };
    // With the previous state at 2, a popup at 3 and the new state last at 4, the result is 3, and
    // the popup ends up above it. Without a previous sibling the state starts from its own place.
    int index = isSibling(previous) ? previous->Owner().SiblingIndex() + 1 : state.SiblingIndex();
    for (const GameState* popup : OpenPopups())
        if (isSibling(popup))
            index = std::min(index, popup->Owner().SiblingIndex());
    state.SetSiblingIndex(index);
}

} // namespace

HALVIK_REGISTER(GameManager)

Ref<GameManager> GameManager::Instance()
{
    // Searches again whenever the known manager is gone.
    if (!instance)
        instance = Scene::FindFirst<GameManager>();
    return instance;
}

Ref<GameState> GameManager::CurrentState()
{
    return currentState;
}

Ref<GameState> GameManager::CurrentPopup()
{
    return OpenPopups().empty() ? nullptr : guiStack.back();
}

bool GameManager::IsEmpty()
{
    return !TopScreen() && stateStack.empty();
}

Ref<GameState> GameManager::CloseState()
{
    // The last state has nothing to go back to, so it stays.
    if (stateStack.size() < 2)
        return currentState;
    // The entry below the top is the state to return to. Its template is looked up before anything
    // changes, so a missing one leaves the stack and the current state intact. MakeCurrent adds no
    // entry, as that type is already on the stack.
    if (const GameState* previous = FindTemplate(*stateStack[stateStack.size() - 2])) {
        stateStack.pop_back();
        Retire(currentState);
        return MakeCurrent(*previous);
    }
    return currentState;
}

bool GameManager::ClosePopup(GameState* popup)
{
    // OpenPopups has dropped the empty references, so null matches nothing and gives false. The
    // popup leaves the stack before PreClose runs, which therefore sees the next one as the top.
    if (std::erase(OpenPopups(), popup) == 0)
        return false;
    Retire(popup);
    return true;
}

int GameManager::ClosePopup(bool closeAll)
{
    // Without closeAll the loop stops after one popup; otherwise it runs until CurrentPopup is
    // null.
    while (ClosePopup(CurrentPopup().Get()) && closeAll) {
    }
    return static_cast<int>(OpenPopups().size());
}

GameManager& GameManager::Back(GameState* state)
{
    // A popup may be closed from anywhere in the stack. A screen that is neither an open popup nor
    // the current state is ignored, and the hook is not called.
    if (!ClosePopup(state)) {
        if (!state || state != currentState)
            return *this;
        CloseState();
    }
    OnBackButton(TopScreen());
    return *this;
}

void GameManager::AttachState(GameState* state)
{
    if (!state)
        return;
    if (!canvas->worldCamera)
        canvas->worldCamera = Camera::Main();
    // A screen with its own canvas stays outside the shared one, and borrows its camera only if it
    // has none.
    if (SceneObject* parent = ParentFor(*state))
        state->Owner().SetParent(parent);
    else if (Canvas* own = state->GetComponent<Canvas>(); own && !own->worldCamera)
        own->worldCamera = canvas->worldCamera;
}

void GameManager::LateUpdate()
{
    if (GameState* screen = Input::WasPressed(Key::Escape) ? TopScreen() : nullptr)
        screen->Back();
}

const GameState* GameManager::FindTemplate(const std::type_info& type) const
{
    const GameState* screen = Resources::LoadTemplate<GameState>(templatePath + TypeName(type));
    // The template must be of exactly this type; a derived one is refused as well.
    if (screen && typeid(*screen) == type)
        return screen;
    Log::Error("GameManager could not find {}", TypeName(type));
    return nullptr;
}

GameState* GameManager::ReplaceState(const GameState* stateTemplate, bool resetStack)
{
    if (!stateTemplate)
        return nullptr;
    Retire(currentState);
    if (resetStack)
        stateStack.clear();
    // Type information lives as long as the program, so the pointer stays valid after the template
    // is unloaded.
    stateStack.push_back(&typeid(*stateTemplate));
    return &MakeCurrent(*stateTemplate);
}

GameState* GameManager::PushPopup(const GameState* popupTemplate)
{
    if (!popupTemplate)
        return nullptr;
    GameState& popup = Instantiate(*popupTemplate, ParentFor(*popupTemplate));
    // On the stack before the opening hook runs, so that CurrentPopup already answers it there.
    guiStack.emplace_back(popup);
    Resources::ReleaseUnused();
    AttachState(&popup);
    OnOpenState(&popup);
    return &popup;
}

GameState& GameManager::MakeCurrent(const GameState& stateTemplate)
{
    // Made in its place, so that its rectangles have their real sizes when the creation hooks run.
    GameState& state = Instantiate(stateTemplate, ParentFor(stateTemplate));
    // Must come before the next line, as it needs the state that is being replaced.
    PlaceInOrder(state.Owner(), currentState);
    currentState = state;
    AttachState(&state);
    OnOpenState(&state);
    return state;
}

SceneObject* GameManager::ParentFor(const GameState& screen) const
{
    // Only a screen with a rectangle and no canvas of its own goes under the manager's canvas;
    // null means no parent.
    return screen.AsRect() && !screen.GetComponent<Canvas>() ? &canvas->Owner() : nullptr;
}

} // namespace Halvik
