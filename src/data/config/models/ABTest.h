/*
 * Defines named integer settings with built-in defaults, each readable as a raw number or scaled
 * by 0.01. All gives them as base pointers, so a caller can match a key without knowing whether
 * one or two values lie behind it.
 */
#pragma once

#include "engine/base/Fields.h"

namespace Config::Models {

/// Tuning that the analytics service may override for an experiment. Most values are percentages.
struct ABTest {
    struct Variable {
        explicit Variable(std::string key) : key{std::move(key)} {}

        virtual std::string ToString() const = 0;

        /// The name under which the analytics service delivers a value.
        std::string key;
        HALVIK_RECORD(Variable, key)

    protected:
        // A raw 175 reads as 1.75, and -200 as -2.
        static constexpr float Percent = 0.01f;

        // Copying is protected so that a Variable cannot be sliced off a derived object, yet whole
        // variables still copy.
        Variable(const Variable&) = default;
        Variable& operator=(const Variable&) = default;
        // The destructor is not virtual, and being protected it stops anyone from deleting through
        // a Variable pointer.
        ~Variable() = default;
    };

    struct Variable1D final : Variable {
        // The default value of 100 reads as a factor of 1.
        explicit Variable1D(std::string key = {}, int value = 100) : Variable{std::move(key)}, value{value} {}

        float FloatValue() const { return static_cast<float>(value) * Percent; }
        std::string ToString() const override;

        int value;
        HALVIK_FIELDS(Variable1D, Variable, value)
    };

    struct Variable2D final : Variable {
        explicit Variable2D(std::string key = {}, int valueX = 100, int valueY = 100)
            : Variable{std::move(key)}, valueX{valueX}, valueY{valueY}
        {
        }

        float FloatValueX() const { return static_cast<float>(valueX) * Percent; }
        float FloatValueY() const { return static_cast<float>(valueY) * Percent; }
        std::string ToString() const override;

        int valueX;
        int valueY;
        HALVIK_FIELDS(Variable2D, Variable, valueX, valueY)
    };

    // The pointers are not const, so writing through them changes this ABTest.
    std::array<Variable*, 14> All();

    Variable1D botNitroDelay{"bot_nitro_delay", 8};
    Variable1D botNitroFactor{"bot_nitro_factor", 50};
    Variable1D botNitroRush{"bot_nitro_rush", 100};
    Variable1D botNitroTrafficFactor{"bot_traffic", 175};
    Variable1D botCrash{"bot_crash", 1};
    Variable1D botPower0{"bot_power_0", -200};
    Variable1D botPower1{"bot_power_1", -100};
    Variable1D botPower2{"bot_power_2", 0};
    Variable1D botPower3{"bot_power_3", 0};
    Variable1D trafficsDistanceRatio{"trfc_dist_ratio", 90};
    Variable1D raceResultAd{"rcrslt_ad_show", 1};
    Variable1D journeyGroup{"journey_group", 0};
    Variable2D skillRange{"skill_range", 50, 100};
    /// What a win and a loss do to the player's skill offset.
    Variable2D skillFactors{"skill_factor", 10, 20};
    // A new variable must be named here as well as in All, since the two lists are kept by hand.
    HALVIK_RECORD(ABTest, botNitroDelay, botNitroFactor, botNitroRush, botNitroTrafficFactor, botCrash, botPower0,
                  botPower1, botPower2, botPower3, trafficsDistanceRatio, raceResultAd, journeyGroup, skillRange,
                  skillFactors)
};

} // namespace Config::Models
