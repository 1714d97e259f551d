/*
 * Checks the car formulas, the wire form of a look, the choice and upgrading of bots' cars, and
 * the underglow material. Cars come from the shared configuration tables, which the first test
 * overwrites in part to get round numbers. Random choices run from fixed seeds, so a failure
 * repeats.
 */
#include "data/DataFixture.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalFactory.h"
#include "data/racers/RacerFactory.h"
#include "realtime/wire/BufferReader.h"
#include "realtime/wire/BufferWriter.h"

#include <set>

using namespace RacerFactory::Racer;
using Racers = DataFixture;

TEST_F(Racers, FormulasClampTheLevelAndRoundHalvesToEven)
{
    RacerGlobalConfigs::ConfigData& table = RacerGlobalConfigs::Instance().data;
    // With the other ratios at zero, power is the nitro value alone. Level 0 gives 12.5, which
    // rounds to the even 12, and level 1 gives 13.5, which rounds to 14. Level 99 is held at 10
    // and gives 22.5, so 22, although the table goes on to 13.
    table.speedPowerRatio = table.steeringPowerRatio = table.bodyPowerRatio = 0;
    table.nitroPowerRatio = 1;
    table.nitroUpgradeValue = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    GlobalConfig::Instance().shop = {};
    const RacerGlobalConfigs::Racer row{.groupId = 2, .price = 100, .speedBaseValue = 9, .nitroBaseValue = 12.5f};
    RacerConfig car;
    car.data = &row;

    EXPECT_EQ(car.MinPower(), 12);
    EXPECT_EQ(car.ComputePower(0, 1, 0, 0), 14);
    EXPECT_EQ(car.ComputePower(0, 99, 0, 0), 22);
    EXPECT_EQ(car.ComputeDisplaySpeed(-1), 255);
    EXPECT_EQ(car.ComputeBody(5), 5);
    EXPECT_EQ(car.UpgradeCostSpeed(0), 1000);
    EXPECT_EQ(car.UpgradeCostSteering(99), 6600);
    EXPECT_EQ(car.GroupIdLabel() + RacerConfig::GetGroupLabel(-1), "BN");

    const std::vector<RacerGlobalConfigs::Racer>& rows = RacerGlobalConfigs::Data().racers;
    const auto isInClassC = [](const RacerGlobalConfigs::Racer& row) { return row.groupId == 1; };
    const auto before = [&](const RacerGlobalConfigs::Racer& row) { return isInClassC(row) && row.id < 135; };
    const auto [group, index, count] = RacerGlobalConfigs::GetRacerGroupInfo(135);
    // Recounts the class by hand: the index is the number of its cars with a lower id.
    EXPECT_EQ(std::tuple(group, index, count),
              std::tuple(1, std::ranges::count_if(rows, before), std::ranges::count_if(rows, isInClassC)));
}

TEST_F(Racers, ALookTravelsInTwentyBytes)
{
    RacerCustomData look;
    look.SetPneumatics(0x0201);
    look.SetHood(17);
    look.SetHorn(30);
    look.SetBodyColor(1275);
    look.SetColorModel(3);
    look.SetExhaustColor(70);
    look.SetWheelOffset(-2);
    Halvik::Realtime::BufferWriter writer{64};
    look.WriteToBuffer(writer);
    const std::vector bytes(writer.Written().begin(), writer.Written().end());
    // The pneumatics go low byte first. Colours are sent in steps of five, so 1275 becomes 255,
    // the most a byte holds, and 70 becomes 14. The offset -2 is sent as 0xFE.
    EXPECT_THAT(bytes, testing::ElementsAre(1, 2, 3, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 3, 0, 14, 0xFE, 0));

    RacerCustomData received;
    // One byte is missing, and the look must stay at its defaults rather than be half filled.
    Halvik::Realtime::BufferReader cut{writer.Written().first(19)};
    EXPECT_THROW(received.ReadFromBuffer(cut), std::out_of_range);
    EXPECT_EQ(received, RacerCustomData{});

    Halvik::Realtime::BufferReader reader{writer.Written()};
    received.ReadFromBuffer(reader);
    // Hood 17 and horn 30 come back as 15 and 0, so the sent look is adjusted before the
    // comparison.
    look.SetHood(15);
    look.SetHorn(0);
    EXPECT_EQ(received, look);
}

TEST_F(Racers, ABotsCarIsDrawnAsAWideningWindowWouldFindIt)
{
    // The plain reference: collects every car in the window and widens it until one fits. Starting
    // at -100 to 50 with steps 20 and 50, the next windows are -120 to 100 and -140 to 150. It
    // ends only if some car can match at all.
    const auto widen = [](int low, int high, int down, int up, std::optional<int> group) {
        std::set<int> ids;
        for (; ids.empty(); low -= down, high += up)
            for (const RacerConfig* car : All())
                if (IsNotHugeRacers(car->Id()) && car->GroupId() == group.value_or(car->GroupId()) &&
                    CoreEx::Between(car->MinPower(), low, high))
                    ids.insert(car->Id());
        return ids;
    };
    Random random{7};
    for (int power = 0; power < 6000; power += 173) {
        std::set<int> ofGroup, ofAny;
        // The sets must be equal, so a hundred draws have to hit every candidate at least once.
        for (int draw = 0; draw < 100; ++draw) {
            ofGroup.insert(SelectRacer(&random, power, power, 1, 90));
            ofAny.insert(SelectRacer(&random, power - 100, power + 50));
        }
        EXPECT_EQ(ofGroup, widen(power - 90, power + 90, 90, 90, 1)) << power;
        EXPECT_EQ(ofAny, widen(power - 100, power + 50, 20, 50, {})) << power;
    }
}

TEST_F(Racers, TheSearchEndsForAnyPowerAndClass)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    // Widening by one at a time would take about two billion rounds and overflow. The other calls
    // have a step that never widens and a class that finds no match, and still get a car.
    EXPECT_EQ(SelectRacer(nullptr, Largest, Largest, 1, 1), 180);
    EXPECT_EQ(SelectRacer(nullptr, -Largest, -Largest, 4, 0), 370);
    EXPECT_EQ(SelectRacer(nullptr, 0, 0, 9, -5), 10);
}

TEST_F(Racers, ABotIsUpgradedJustBeyondItsTarget)
{
    const RacerConfig& car = *GetConfig(230);
    EXPECT_EQ(car.Name(), "Shuriken");
    const auto levelsFor = [](int power) { return ToJson(CreateRandomRacerProfile(230, power)->Level()); };
    EXPECT_EQ(levelsFor(0), R"({"di":[0,0,0,0,0]})");
    // The target needs 3, 2, 2 and 2 levels, and the bot gets one more. The last case shows that
    // upgrading stops at 10 however high the target is.
    EXPECT_EQ(levelsFor(car.ComputePower(3, 2, 2, 2)), R"({"di":[0,3,2,2,3]})");
    EXPECT_EQ(levelsFor(99999), R"({"di":[0,10,10,10,10]})");

    Random first{5}, second{5};
    const RacerCustomData look = CreateRandomRacerProfile(230, 0, &first)->Custom();
    EXPECT_EQ(look, CreateRandomRacerProfile(230, 0, &second)->Custom());
    EXPECT_NE(look, car.DefaultRacerCustom());
}

TEST_F(Racers, ADarkUnderglowIsAShadowAndLeavesTheSharedMaterialsAlone)
{
    const GlobalFactory::Zeon& shared = GlobalFactory::Instance().zeon;
    // Copied before the first call, since a changed shared colour would otherwise be compared with
    // itself.
    const Color authored = shared.light->MainColor();
    auto& plane = SceneObject::Create("Plane").AddComponent<MeshRenderer>();

    RacerFactory::Zeon::SetZeonColor(plane, 140);
    EXPECT_EQ(plane.GetMaterial()->GetShader(), shared.light->GetShader());
    EXPECT_EQ(plane.GetMaterial()->MainColor(), RacerFactory::Colors::GetById(140));
    EXPECT_EQ(shared.light->MainColor(), authored);
    // Runs after the bright colour, so the plane must also change from the light shader to the
    // shadow one.
    for (const int dark : {0, 80}) {
        RacerFactory::Zeon::SetZeonColor(plane, dark);
        EXPECT_EQ(plane.GetMaterial()->GetShader(), shared.shadow->GetShader());
    }
}
