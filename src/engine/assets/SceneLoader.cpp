/*
 * Swaps scenes at a point the frame loop chooses. Load only notes a number; LoadRequested builds
 * that scene's template, destroys the old scene and enters a copy of the new one. Since the
 * template comes first, a failed load leaves the current scene in place.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

inline namespace Engine {
namespace Scene {
namespace {

/// Scenes whose templates stay built: the current one and the one before it, as play goes back and forth between two.
constexpr std::size_t KeptScenes = 2;

int current = -1;
std::optional<int> requested;
int loadedAt = 0;
std::vector<int> kept;

const std::map<int, std::string>& PathsByNumber()
{
    // Scanned once, so a later change of folder does not show. "3_Beach.yaml" becomes 3 and
    // "Scenes/3_Beach".
    static const auto paths = [] {
        constexpr std::string_view Extension = ".yaml";
        std::map<int, std::string> found;
        for (const std::string& file : Files::List(Resources::Folder() + "/Scenes"))
            if (const auto number = Text::Parse<int>(file.substr(0, file.find('_')));
                number && file.ends_with(Extension))
                found.emplace(*number, "Scenes/" + file.substr(0, file.size() - Extension.size()));
        return found;
    }();
    return paths;
}

/// A map's meshes and pictures are large, so a scene not seen lately gives them back.
void Remember(int number)
{
    // With 1 and 2 kept, loading 3 forgets 1; loading 1 instead only moves it to the back.
    std::erase(kept, number);
    kept.push_back(number);
    if (kept.size() <= KeptScenes)
        return;
    Resources::ForgetTemplate(PathsByNumber().at(kept.front()));
    kept.erase(kept.begin());
    Resources::ReleaseUnused();
}

} // namespace

int Count()
{
    return PathsByNumber().empty() ? 0 : PathsByNumber().rbegin()->first + 1;
}

int Current()
{
    return current;
}

int LoadedAt()
{
    return loadedAt;
}

void Load(int number)
{
    requested = number;
}

Event<>& OnLoading()
{
    static Event<> event;
    return event;
}

bool LoadRequested()
{
    if (!requested)
        return false;
    // The request is cleared first: a failure is not retried, and a Load called by a listener
    // waits for the next round.
    const int number = *std::exchange(requested, std::nullopt);
    const auto path = PathsByNumber().find(number);
    if (path != PathsByNumber().end())
        OnLoading()();
    const SceneObject* scene = path == PathsByNumber().end() ? nullptr : Resources::LoadTemplate(path->second);
    if (!scene) {
        Log::Error("[Scene] there is no scene {}", number);
        return false;
    }

    World& world = World::Get();
    world.DestroyScene(false);
    current = number;
    world.EnterChildren(world.CopyDormant(*scene));
    loadedAt = Time::FrameCount();
    // Comes after the copy is made, so resources the new scene shares with the forgotten one are
    // still in use and stay cached.
    Remember(number);
    return true;
}

} // namespace Scene
} // namespace Engine
