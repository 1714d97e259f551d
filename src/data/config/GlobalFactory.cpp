/*
 * Hands out game resources from two sources: sprites, fonts and prefabs come from the configured
 * instance, while chapters, characters and traffic cars are found by scanning resource folders and
 * loaded by index. The folder listings sit in file-level caches that fill on first use. Traffic
 * needs an order of calls: CreatePool clones the listed cars, Pooled then gives them as originals
 * to copy, and ReleasePool destroys them and drops the listing.
 */
#include "data/config/GlobalFactory.h"

#include "data/config/Tables.h"
#include "engine/canvas/Image.h"
#include "ui/localization/LocalKit.h"

using Halvik::ResourceFiles;

HALVIK_REGISTER(GlobalFactory)

namespace {

constexpr int LastLeagueName = 4;
constexpr Vec3 PlateOffset{0.02f, 0, 0};
constexpr Vec3 SkidSmokeOffset{0, -0.25f, 0};

GlobalFactory::Files chapterFiles;
GlobalFactory::Files characterFiles;
GlobalFactory::Files trafficFiles;
std::vector<Ref<SceneObject>> trafficPool;

// Scans the folder only while the cache is empty. A folder without files is therefore scanned
// again at each call, and a filled cache does not notice later files until it is cleared.
const GlobalFactory::Files& Listed(GlobalFactory::Files& cache, std::string_view folder, bool subfolders = false)
{
    if (cache.empty())
        cache = ResourceFiles::FindAll(folder, subfolders);
    return cache;
}

const GlobalFactory::Files& TrafficFiles()
{
    return Listed(trafficFiles, "TrafficCars", true);
}

SceneObject& Place(ObjectArg original, SceneObject* parent, Vec3 position = {})
{
    SceneObject& copy = SceneObjectEx::Clone(original, parent);
    copy.SetLocalPosition(position);
    return copy;
}

// GetComponent is asked of the copy, so the caller gets the new object's component and not the
// original's. Setting the rotation to zero drops any turn the original carries, which Place alone
// leaves as it is.
template <class T>
Ref<T> PlaceUnturned(const Ref<T>& original, SceneObject* parent, Vec3 position = {})
{
    SceneObject& copy = Place(original, parent, position);
    copy.SetLocalRotation({});
    return copy.GetComponent<T>();
}

} // namespace

Shared<Sprite> GlobalFactory::League::GetBigIcon(int index)
{
    return ClampedAt(Instance().leagues, index).bigIcon;
}

Shared<Sprite> GlobalFactory::League::GetSmallIcon(int index)
{
    return ClampedAt(Instance().leagues, index).smallIcon;
}

// The bound is LastLeagueName and not the length of the leagues list: index 7 gives the text of
// league_4, and -2 that of league_0.
std::string GlobalFactory::League::GetName(int index)
{
    return Halvik::Localization::LocalKit::Get(fmt::format("league_{}", Clamp(index, 0, LastLeagueName)));
}

Shared<Font> GlobalFactory::Fonts::Get(int index)
{
    return ClampedAt(Instance().fonts, index).font;
}

const GlobalFactory::Files& GlobalFactory::Chapters::All()
{
    return Listed(chapterFiles, "Story/Chapters");
}

// The empty case is tested first because ClampedAt throws for an empty list. With 5 chapters,
// index 9 loads the one at 4 and -1 the one at 0.
Shared<ChapterConfig> GlobalFactory::Chapters::GetByIndex(int index)
{
    return All().empty() ? nullptr : ResourceFiles::Load<ChapterConfig>(ClampedAt(All(), index));
}

// Integer division gives each chapter LevelCount levels in a row, so level LevelCount is the first
// of chapter 1. Levels beyond the last chapter stay on it, since GetByIndex clamps.
Shared<ChapterConfig> GlobalFactory::Chapters::GetByProfileLevel(int profileLevel)
{
    return GetByIndex(profileLevel / ChapterConfig::LevelCount);
}

const GlobalFactory::Files& GlobalFactory::Characters::All()
{
    return Listed(characterFiles, "Story/Characters");
}

Shared<StoryCharacter> GlobalFactory::Characters::Load(int index)
{
    return All().empty() ? nullptr : ResourceFiles::Load<StoryCharacter>(WrappedAt(All(), index));
}

int GlobalFactory::TrafficCars::Count()
{
    return static_cast<int>(TrafficFiles().size());
}

void GlobalFactory::TrafficCars::CreatePool()
{
    // A second call while the pool is filled does nothing, so no car is cloned twice.
    if (!trafficPool.empty())
        return;
    for (const ResourceFiles::File& file : TrafficFiles()) {
        SceneObject& car = SceneObjectEx::Clone(ResourceFiles::Load<SceneObject>(file), nullptr);
        // The pooled car serves only as an original to copy. Create switches its own copy on after
        // Setup.
        car.SetActive(false);
        trafficPool.emplace_back(car);
    }
}

void GlobalFactory::TrafficCars::ReleasePool()
{
    // The exchange empties the pool before the first car is destroyed, so trafficPool is never
    // left holding destroyed cars.
    for (const Ref<SceneObject>& car : std::exchange(trafficPool, {}))
        if (car)
            Destroy(*car);
    // The next Count or CreatePool then scans the folder again.
    trafficFiles.clear();
}

SceneObject& GlobalFactory::TrafficCars::Pooled(int index)
{
    return *WrappedAt(trafficPool, index);
}

Shared<Sprite> GlobalFactory::GetSteeringIcon(int mode)
{
    return WrappedAt(Instance().steeringModes, mode);
}

Ref<TextMesh> GlobalFactory::CreateRacerPlate(SceneObject* parent)
{
    return PlaceUnturned(Instance().racerPlate, parent, PlateOffset);
}

Ref<SceneObject> GlobalFactory::CreateRacerSkidSmoke(SceneObject* parent)
{
    return Place(Instance().racerSkidSmoke, parent, SkidSmokeOffset);
}

Ref<SceneObject> GlobalFactory::CreateRacerFakeShadow(SceneObject* parent)
{
    return Place(Instance().racerFakeShadow, parent);
}

Ref<ParticleSystem> GlobalFactory::CreateRacerShiftingParticle(SceneObject* parent)
{
    return PlaceUnturned(Instance().racerShiftingParticle, parent);
}

Ref<ParticleSystem> GlobalFactory::CreateRacerNitrosParticle(SceneObject* parent)
{
    return PlaceUnturned(Instance().racerNitros.particle, parent);
}

// Unlike the racer's parts, the copy gets no position or rotation here and keeps what Clone gives
// it.
Ref<ParticleSystem> GlobalFactory::CreateContactParticle(SceneObject* parent)
{
    return SceneObjectEx::Clone<ParticleSystem>(Instance().contactParticle, parent);
}

std::vector<EditorTools::ObjectInfo> GlobalFactory::GetInfo() const
{
    std::vector<EditorTools::ObjectInfo> references;
    if (racerCardTemplate)
        for (const Image* image : racerCardTemplate->GetComponentsInChildren<Image>(Search::IncludeInactive))
            references.emplace_back("Factory", image->sprite);
    for (const LeagueInfo& league : leagues) {
        references.emplace_back("Factory/LeagueIcons/Bigs", league.bigIcon);
        // emplace_back returns the stored entry, so the flag is set in the list and not on a copy.
        references.emplace_back("Factory/LeagueIcons/Smalls", league.smallIcon).anywhere = true;
    }
    for (const Shared<Sprite>& icon : steeringModes)
        references.emplace_back("Factory", icon).anywhere = true;
    return references;
}
