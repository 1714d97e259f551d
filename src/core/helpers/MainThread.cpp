#include "core/helpers/MainThread.h"

#include "core/helpers/CoreEx.h"
#include "engine/scene/Scene.h"

#include <mutex>

namespace Halvik {
namespace {

// Held for the whole pass, so that a busy thread cannot keep the pass from ending; actions take it again to queue more.
std::recursive_mutex actionsMutex;
std::vector<Action> actions;

} // namespace

HALVIK_REGISTER(MainThread)

void MainThread::InitializeOnLoad()
{
    SceneObject& object = SceneObject::Create("MainThread");
    object.AddComponent<MainThread>();
    Scene::KeepAcrossLoads(object);
}

void MainThread::Call(Action action)
{
    const std::lock_guard lock{actionsMutex};
    actions.push_back(std::move(action));
}

void MainThread::Update()
{
    const std::lock_guard lock{actionsMutex};
    while (!actions.empty())
        for (const Action& action : std::exchange(actions, {}))
            CoreEx::SafeInvoke(action);
}

} // namespace Halvik
