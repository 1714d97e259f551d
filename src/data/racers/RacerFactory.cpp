/*
 * Looks up cars, vinyls and paints in the packaged resources and puts paints on materials. Car
 * lookups go through All(), which fills one shared catalogue on first use, so an index keeps its
 * meaning only until the catalogue is sorted or loaded again. Colours come from Palette() and
 * finishes from GetModel, and RacerMaterial then writes the values to the material.
 */
#include "data/racers/RacerFactory.h"

#include "data/config/GlobalFactory.h"
#include "data/config/Tables.h"

using Halvik::ResourceFiles;

namespace RacerFactory {
namespace {

// An index into the catalogue, not an id, so the car it stands for can change when SortByGroup
// runs.
constexpr int StandInIndex = 5;

/// The resource cache owns the assets.
std::vector<Ref<RacerConfig>> catalogue;

void LoadCatalogue()
{
    catalogue.clear();
    for (const ResourceFiles::File& file : ResourceFiles::FindAll(Path::racers, false)) {
        RacerConfig* config = ResourceFiles::Load<RacerConfig>(file).get();
        // One asset reached through two files is listed once and keeps the id of the first file.
        if (config && std::ranges::count(catalogue, config, &Ref<RacerConfig>::Get) == 0) {
            config->SetId(file.Id());
            catalogue.emplace_back(config);
        }
    }
}

bool IsDarkGrey(Color color)
{
    // A bound on the sum of the three channels: a grey of 0.1 each sums to 0.3 and is dark, one of
    // 0.25 each sums to 0.75 and is not. Black passes too.
    constexpr float DarkestGlow = 0.6f;
    return Approximately(color.r, color.g) && Approximately(color.g, color.b) &&
           color.r + color.g + color.b < DarkestGlow;
}

} // namespace

const std::vector<Ref<RacerConfig>>& Racer::All()
{
    // A first entry that has turned null means that the assets are gone, so everything is loaded
    // afresh. The new list is in file order, and an earlier sort is lost.
    if (catalogue.empty() || !catalogue.front())
        LoadCatalogue();
    return catalogue;
}

void Racer::SortByGroup()
{
    // Called only to fill the catalogue, since sorting an empty one would leave the later load
    // unsorted.
    All();
    std::ranges::sort(catalogue, {}, [](const Ref<RacerConfig>& car) { return std::pair{car->GroupId(), car->Id()}; });
}

Ref<RacerConfig> Racer::GetConfig(int id)
{
    for (const Ref<RacerConfig>& config : All())
        if (config->Id() == id)
            return config;
    return nullptr;
}

Ref<RacerConfig> Racer::GetConfigByIndex(int index)
{
    return ClampedAt(All(), index);
}

Ref<RacerConfig> Racer::GetConfigOrStandIn(int id)
{
    if (const Ref<RacerConfig> config = GetConfig(id))
        return config;
    Log::Error("RacerFactory+Racer.Create id:{}", id);
    return GetConfigByIndex(StandInIndex);
}

void Vinyl::SetVinylTexture(int racerId, int id, Material* dest)
{
    // The template is needed only for its tiling; without one the texture is laid once.
    const RacerCustomPresenter* vinyl = GetTemplate(racerId, id);
    RacerMaterial::SetVinylTexture(dest, ResourceFiles::Load<Texture>(Path::sharedVinyls, id),
                                   vinyl ? vinyl->tiling : Vec2{1, 1});
}

void Vinyl::SetVinylColor(int id, Material* dest)
{
    RacerMaterial::SetVinylColor(dest, Colors::GetById(id));
}

const ColorPalette& Colors::Palette()
{
    static Ref<ColorPalette> palette;
    if (!palette)
        palette = Resources::Load<ColorPalette>(Path::sharedColor).get();
    return *palette;
}

const std::vector<ColorPalette::GameColor>& Colors::AllColors()
{
    return Palette().sharedColors;
}

int Colors::Default()
{
    return AllColors().at(0).id;
}

Color Colors::GetById(int id)
{
    return Palette().GetColorById(id);
}

std::vector<ColorModel*> Colors::GetModels(int /*racerId*/)
{
    return ResourceFiles::LoadAll<ColorModel>(Path::sharedColors, false);
}

ColorModel* Colors::GetModel(int id)
{
    return ResourceFiles::Load<ColorModel>(Path::sharedColors, id);
}

void Colors::SetModel(int id, Material* dest, const RacerMaterial::BaseParam& baseParam, int matId)
{
    // An unknown finish leaves the material as it is.
    if (const ColorModel* model = GetModel(id))
        RacerMaterial::SetMaterialModel(dest, baseParam, *model, matId);
}

void Colors::SetDiffuseColor(int id, Material* dest, int matId, bool alpha)
{
    RacerMaterial::SetDiffuseColor(dest, matId, GetById(id), alpha);
    RacerMaterial::SetGlossColor(dest, Palette().GetGlossById(id));
}

void Zeon::SetZeonColor(Renderer& renderer, int id)
{
    // Black passes IsDarkGrey, so an id of 0 or less ends up with the shadow material.
    const Color color = id <= 0 ? Color::Black : Colors::GetById(id);
    // Must be read before the material is replaced, because its texture is carried over to the new
    // one.
    const Shared<Material> former = renderer.SharedMaterial();
    const GlobalFactory::Zeon& materials = GlobalFactory::Instance().zeon;
    renderer.SetSharedMaterial(IsDarkGrey(color) ? materials.shadow : materials.light);
    if (Material* material = renderer.GetMaterial()) {
        if (former)
            material->SetMainTexture(former->MainTexture());
        material->SetMainColor(color);
    }
}

} // namespace RacerFactory
