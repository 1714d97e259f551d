/*
 * Paints a part by handing the material of each renderer at or below it, inactive ones included,
 * to RacerFactory::Colors, so no paint rules are kept here. Both setters return the part itself,
 * which lets calls be chained.
 */
#include "data/racers/RacerCustomPresenter.h"

#include "data/racers/RacerFactory.h"

HALVIK_REGISTER(RacerCustomPresenter)

RacerCustomPresenter& RacerCustomPresenter::SetMaterialModel(const RacerMaterial::BaseParam& baseParam, int model,
                                                             int matId)
{
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        RacerFactory::Colors::SetModel(model, renderer->GetMaterial(), baseParam, matId);
    return *this;
}

RacerCustomPresenter& RacerCustomPresenter::SetColor(int colorId, int matId)
{
    // The false keeps each material's own alpha, so a new colour does not change how transparent a
    // piece is.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        RacerFactory::Colors::SetDiffuseColor(colorId, renderer->GetMaterial(), matId, false);
    return *this;
}

std::vector<EditorTools::ObjectInfo> RacerCustomPresenter::GetInfo() const
{
    EditorTools::ObjectInfo info{"RacerIcons/Costumes", icon};
    info.anywhere = true;
    return {info};
}
