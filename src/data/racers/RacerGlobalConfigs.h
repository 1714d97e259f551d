#pragma once

#include "core/resources/StaticConfig.h"

/// The numbers of every car in one table, and how upgrades and power follow from them.
class RacerGlobalConfigs final : public Halvik::StaticConfig<RacerGlobalConfigs> {
public:
    struct Racer {
        std::string name;
        int id = 0;
        /// The class, from 0 for D to 4 for S.
        int groupId = 0;
        /// The cards that unlock it.
        int cardCount = 0;
        /// In gems: the base of everything that is bought for it.
        int price = 0;
        /// In km/h, on top of the speed that a race shares.
        float speedBaseValue = 0;
        float nitroBaseValue = 0;
        float steeringBaseValue = 0;
        float bodyBaseValue = 0;
        HALVIK_RECORD(Racer, name, id, groupId, cardCount, price, speedBaseValue, nitroBaseValue, steeringBaseValue,
                      bodyBaseValue)
    };

    struct ConfigData {
        // The weight of each stat in a car's power.
        float speedPowerRatio = 0;
        float nitroPowerRatio = 0;
        float steeringPowerRatio = 0;
        float bodyPowerRatio = 0;
        // What each upgrade level adds to the base value, in all.
        std::vector<float> speedUpgradeValue;
        std::vector<float> nitroUpgradeValue;
        std::vector<float> steeringUpgradeValue;
        std::vector<float> bodyUpgradeValue;
        /// Class by class.
        std::vector<Racer> racers;
        HALVIK_RECORD(ConfigData, speedPowerRatio, nitroPowerRatio, steeringPowerRatio, bodyPowerRatio,
                      speedUpgradeValue, nitroUpgradeValue, steeringUpgradeValue, bodyUpgradeValue, racers)
    };

    /// A car's class, its place among the rows of that class, and their number.
    struct GroupInfo {
        int groupId = 0;
        int index = 0;
        int count = 0;
    };

    static const ConfigData& Data() { return Instance().data; }
    /// Null for an unknown car.
    static const Racer* GetConfig(int id);
    /// All zero for an unknown car, and for one of the lowest class.
    static GroupInfo GetRacerGroupInfo(int racerId);

    ConfigData data;

private:
    void OnInitialize() override {}

    HALVIK_FIELDS(RacerGlobalConfigs, StaticConfig, data)
};
