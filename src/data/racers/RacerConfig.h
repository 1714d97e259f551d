#pragma once

#include "core/dev/Attributes.h"
#include "core/dev/EditorTools.h"
#include "data/racers/RacerGlobalConfigs.h"
#include "data/racers/RacerProfile.h"
#include "engine/render/Texture.h"

/// One car of the catalogue: its looks, and the formulas that turn its row of RacerGlobalConfigs into stats and prices.
///
/// Every level is held within 0 to MaxUpgradeLevel. The arithmetic is exact single precision, since other players
/// compute the same powers. Without a row, whatever needs one throws.
class RacerConfig final : public Asset, public EditorTools::IInfo {
public:
    /// "D" to "S", and "N" for any other class.
    static std::string GetGroupLabel(int group);

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    /// The name of its file and of its template, such as "100_SprigGT". Name is the one that players see.
    const std::string& FileName() const { return fileName; }
    int GroupId() const { return Row().groupId; }
    std::string GroupIdLabel() const { return GetGroupLabel(GroupId()); }
    int CardCount() const { return Row().cardCount; }
    int Price() const { return Row().price; }
    int MaxUpgradeLevel() const;

    /// In metres a second, on top of the speed that a race shares.
    float ComputeSpeed(int level) const;
    int ComputeDisplaySpeed(int level) const;
    float ComputeNitro(int level) const;
    float ComputeSteering(int level) const;
    /// From 0 to 10, in every class.
    float ComputeBody(int level) const;
    int ComputePower(int speedLevel, int nitroLevel, int steeringLevel, int bodyLevel) const;
    int ComputePower(const RacerLevelData& levels) const;
    int MinPower() const;
    int MaxPower() const;
    int AveragePower() const;

    // In gems.
    int BodyColorCost() const;
    int WindowColorCost() const;
    int LightsColorCost() const;
    int PneumaticsCost() const;
    int ZeonColorCost() const { return WindowColorCost(); }
    int ExhaustColorCost() const { return WindowColorCost(); }

    // In coins, for leaving that level.
    int UpgradeCostSpeed(int level) const;
    int UpgradeCostNitro(int level) const;
    int UpgradeCostSteering(int level) const;
    int UpgradeCostBody(int level) const;

    /// The look of a car that has just been won.
    RacerCustomData DefaultRacerCustom() const;

    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

    Shared<Sprite> halfIcon;
    int defaultWheelId = 1;
    int defaultBodyColorId = 1;
    // The tags of the parts that fit, separated by blanks.
    std::string hoods;
    std::string horns;
    std::string roofs;
    std::string spoilers;
    std::string vinyls;
    std::string wheels;
    const RacerGlobalConfigs::Racer* data = nullptr;

private:
    void OnLoaded() override;
    void Validate() const override { Row(); }

    const RacerGlobalConfigs::Racer& Row() const;
    int ClampLevel(int level) const { return Clamp(level, 0, MaxUpgradeLevel()); }
    int GemCost(float ratio) const;
    int UpgradeCost(float ratio, int level) const;

    int id = -1;
    std::string fileName;
    HALVIK_FIELDS(RacerConfig, Asset, halfIcon, defaultWheelId, defaultBodyColorId, hoods, horns, roofs, spoilers,
                  vinyls, wheels)
    HALVIK_ATTRIBUTES({"halfIcon", Halvik::AssetPreviewAttribute{.height = 100}})
};
