#pragma once

#include "core/resources/ResourceFiles.h"
#include "data/racers/ColorModel.h"
#include "data/racers/ColorPalette.h"
#include "data/racers/RacerConfig.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

/// Everything about cars that comes from the packaged resources: the catalogue, the bots' cars, the parts and the
/// paints. An unknown part is null.
namespace RacerFactory {

namespace Path {
inline constexpr std::string_view racers = "Racers/";
inline constexpr std::string_view sharedHeights = "Racers/Customs/Heights/";
inline constexpr std::string_view sharedHorns = "Racers/Customs/Horns/";
inline constexpr std::string_view sharedHoods = "Racers/Customs/Hoods/";
inline constexpr std::string_view sharedRoofs = "Racers/Customs/Roofs/";
inline constexpr std::string_view sharedSpoilers = "Racers/Customs/Spoilers/";
inline constexpr std::string_view sharedVinyls = "Racers/Customs/Vinyls/";
inline constexpr std::string_view sharedWheels = "Racers/Customs/Wheels/";
inline constexpr std::string_view sharedColors = "Racers/Customs/Colors/";
inline constexpr std::string_view sharedColor = "Racers/Customs/Colors/ColorPalette";
} // namespace Path

/// A copy of the template at the parent's origin, unturned.
template <class T>
Ref<T> PlaceCopy(const T* original, SceneObject* parent)
{
    if (!original)
        return nullptr;
    T& copy = Instantiate(*original, parent);
    copy.Owner().SetLocalPosition({});
    copy.Owner().SetLocalRotation({});
    return copy;
}

template <class T>
Ref<T> InstantiateFromPath(std::string_view path, SceneObject* parent)
{
    return PlaceCopy(Resources::LoadTemplate<T>(path), parent);
}

template <class T>
Ref<T> InstantiateFromPath(std::string_view folder, int id, SceneObject* parent)
{
    return PlaceCopy(Halvik::ResourceFiles::Load<T>(folder, id), parent);
}

namespace Racer {

/// The catalogue, by ascending id until it is sorted.
const std::vector<Ref<RacerConfig>>& All();
/// Orders the catalogue by class and then by id, which changes what its indexes mean.
void SortByGroup();
/// Null for an unknown id.
Ref<RacerConfig> GetConfig(int id);
/// An index beyond an end means that end.
Ref<RacerConfig> GetConfigByIndex(int index);
/// An unknown id is logged, and another car stands in for it.
Ref<RacerConfig> GetConfigOrStandIn(int id);

// The car's model is a race component: `Create` is declared with it, in race/car/RacerModels.h.

// The cars of the bots. Without a randomer, one is seeded from the shared generator.

/// The id of a car of that class whose least power lies in the window, which is widened by elo until one does. When
/// that cannot help, the nearest car is taken, if need be from another class.
int SelectRacer(Random* randomer, int minTargetPower, int maxTargetPower, int groupId, int elo);
/// The same among all classes.
int SelectRacer(Random* randomer, int minTargetPower, int maxTargetPower);
/// False for the two oversized cars, which no bot drives.
bool IsNotHugeRacers(int racerId);
/// The car, upgraded evenly until its power passes the target, with a random look.
Shared<RacerProfile> CreateRandomRacerProfile(int racerId, int targetPower, Random* randomer = nullptr);
void SetRandomRacerCustom(const RacerConfig& config, RacerProfile& racerProfile, Random* randomer = nullptr);

} // namespace Racer

/// The parts of one kind: the templates in Folder, of which a car accepts those that carry one of its Tags. A part
/// whose component is of a higher layer (a wheel) is made there, with `InstantiateFromPath` of its own type.
template <const std::string_view& Folder, std::string RacerConfig::* Tags>
struct Parts {
    /// By ascending id; none for an unknown car.
    static std::vector<RacerCustomPresenter*> GetTemplates(int racerId)
    {
        const RacerConfig* config = Racer::GetConfig(racerId);
        if (!config)
            return {};
        return Halvik::ResourceFiles::LoadAll<RacerCustomPresenter>(Folder, config->*Tags);
    }

    static RacerCustomPresenter* GetTemplate(int /*racerId*/, int id)
    {
        return Halvik::ResourceFiles::Load<RacerCustomPresenter>(Folder, id);
    }

    static Ref<RacerCustomPresenter> Create(int /*racerId*/, int id, SceneObject* parent)
    {
        return InstantiateFromPath<RacerCustomPresenter>(Folder, id, parent);
    }
};

using Wheel = Parts<Path::sharedWheels, &RacerConfig::wheels>;
using Spoiler = Parts<Path::sharedSpoilers, &RacerConfig::spoilers>;
using Hood = Parts<Path::sharedHoods, &RacerConfig::hoods>;
using Roof = Parts<Path::sharedRoofs, &RacerConfig::roofs>;
using Horns = Parts<Path::sharedHorns, &RacerConfig::horns>;

struct Vinyl : Parts<Path::sharedVinyls, &RacerConfig::vinyls> {
    /// An unknown id takes the vinyl off.
    static void SetVinylTexture(int racerId, int id, Material* dest);
    static void SetVinylColor(int id, Material* dest);
};

namespace Colors {

const ColorPalette& Palette();
const std::vector<ColorPalette::GameColor>& AllColors();
/// The id of the first colour.
int Default();
Color GetById(int id);

/// Every car accepts every finish.
std::vector<ColorModel*> GetModels(int racerId);
ColorModel* GetModel(int id);
void SetModel(int id, Material* dest, const RacerMaterial::BaseParam& baseParam, int matId);
/// Paints one slot, and gives the material that paint's gloss.
void SetDiffuseColor(int id, Material* dest, int matId, bool alpha);

} // namespace Colors

namespace Zeon {

/// Colours the plane under a car. A dark grey, like no colour at all, makes it a shadow instead of a glow.
void SetZeonColor(Renderer& renderer, int id);

} // namespace Zeon
} // namespace RacerFactory
