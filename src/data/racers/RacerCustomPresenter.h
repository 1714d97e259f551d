#pragma once

#include "core/dev/Attributes.h"
#include "core/dev/EditorTools.h"
#include "data/config/NamedId.h"
#include "data/racers/RacerMaterial.h"
#include "engine/scene/Component.h"

/// A part that can be put on a car: a hood, horn, roof, spoiler, vinyl, wheel or paint finish.
class RacerCustomPresenter : public Component, public EditorTools::IInfo {
public:
    /// The number that begins its name.
    int Id() const { return id >= 0 ? id : IdOfName(Name()); }

    // Both reach every renderer at or below the part. `model` is the id of a finish.
    virtual RacerCustomPresenter& SetMaterialModel(const RacerMaterial::BaseParam& baseParam, int model, int matId);
    virtual RacerCustomPresenter& SetColor(int colorId, int matId);

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

    Shared<Sprite> icon;
    /// Whether the player may choose its colour.
    bool colorable = true;
    /// Of a vinyl's texture.
    Vec2 tiling{1, 1};

private:
    int id = -1;
    HALVIK_FIELDS(RacerCustomPresenter, Component, icon, colorable, tiling, id)
    HALVIK_ATTRIBUTES({"icon", Halvik::AssetPreviewAttribute{}})
};
