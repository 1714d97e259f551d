/*
 * Builds cars from the racer catalogue and checks their models, custom parts, motion, engine,
 * sounds and nitro. A test makes a car with Setup followed by SetupCustom, acts on it directly or
 * through its parts, then steps the driver so that the effects can take place before it reads
 * them. Tests of motion move the car's object, while those of the engine call StartEngine first
 * and then give a speed to UpdateInRace.
 */
#include "core/helpers/CoreEx.h"
#include "data/racers/RacerGlobalConfigs.h"
#include "driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/TextMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "race/car/RacerEngine.h"
#include "race/car/RacerModels.h"
#include "race/car/RacerPresenter.h"
#include "race/car/RacerSkidSmoke.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CarTest : public testing::Test {
protected:
    RacerPresenter& Build(int id = 100)
    {
        RacerPresenter& car = *RacerFactory::Racer::Create(id, &racer);
        return car.Setup().SetupCustom(RacerFactory::Racer::GetConfig(id)->DefaultRacerCustom());
    }

    void Drive(RacerPresenter& car, Vec3 velocity, float seconds)
    {
        // The car is given no velocity, only a new position before each step, so its turn, lean,
        // steering and wheel spin must follow from the distance moved per frame.
        for (float time = 0; time < seconds; time += driver.frameSeconds) {
            car.Owner().SetLocalPosition(car.Owner().LocalPosition() + velocity * driver.frameSeconds);
            driver.Step();
        }
    }

    static void StartEngine(RacerPresenter& car, bool isPlayer)
    {
        // The top speed is shared static state and is set before any part starts, so that a part
        // can rely on it in StartEngine.
        RaceInfo::specs.maxForwardSpeed = 100;
        RaceInfo::PlayerInfo info;
        info.isPlayer = isPlayer;
        for (const Ref<IRacerPart>& part : car.parts)
            part->StartEngine(info);
    }

    // Finds the first source whose clip name begins with the given text, or null when the car has
    // none, which is how a test can tell that a sound was left out.
    static Ref<AudioSource> SourceOf(RacerPresenter& car, std::string_view clip)
    {
        for (AudioSource* source : car.Owner().GetComponentsInChildren<AudioSource>())
            if (source->Clip()->Name().starts_with(clip))
                return source;
        return nullptr;
    }

    // Brings an angle into the range from -180 up to 180, so that small negative turns compare
    // simply: 352 becomes 532, wraps to 172 and gives -8.
    static float Signed(float degrees) { return Repeat(degrees + 180, 360) - 180; }

    // An error left in the log fails the test, so a test that expects one has to take it out in
    // its own body.
    void TearDown() override { EXPECT_THAT(driver.TakeErrors(), IsEmpty()); }

    // Members are made in the order of declaration, so the driver is there before the racer object
    // is created.
    Driver driver;
    SceneObject& racer = SceneObject::Create("Racer");
};

TEST_F(CarTest, EveryRacerStandsOnItsWheelsWithinTheTriangleBudget)
{
    // Every car of the catalogue's numbers has a model.
    ASSERT_EQ(RacerFactory::Racer::All().size(), RacerGlobalConfigs::Data().racers.size());
    ASSERT_FALSE(RacerFactory::Racer::All().empty());
    for (const Ref<RacerConfig>& config : RacerFactory::Racer::All()) {
        SCOPED_TRACE(config->Name());
        RacerPresenter& car = Build(config->Id());
        int wheels = 0, triangles = 0;
        car.ForEachWheel([&](WheelPresenter& wheel) {
            // The bounds are taken to world space, where the lowest point of each tyre must touch
            // the ground at y = 0 and a negative x is the left side.
            const Bounds tyre = wheel.GetComponentInChildren<MeshRenderer>()->mesh->LocalBounds().Transformed(
                wheel.Owner().LocalToWorld());
            EXPECT_NEAR(tyre.Min().y, 0, 0.02f);
            EXPECT_EQ(tyre.center.x < 0, wheel.isLeft);
            ++wheels;
        });
        for (const MeshRenderer* renderer : car.Owner().GetComponentsInChildren<MeshRenderer>())
            triangles += renderer->mesh->TriangleCount();
        EXPECT_EQ(wheels, 4);
        EXPECT_LT(triangles, 7500);
    }
}

TEST_F(CarTest, PartsAreReplacedOnlyByOthersAndTakeTheirOwnPaint)
{
    RacerPresenter& car = Build();
    SceneObject& anchor = *car.bluePrint.spoiler;
    EXPECT_EQ(anchor.ChildCount(), 0);

    car.SetSpoiler(20);
    // Kept to tell whether the second call with the same id leaves the object in place. After the
    // step the reference must still be alive, so the part was not rebuilt.
    const Ref<SceneObject> first = anchor.Child(0);
    car.SetSpoiler(20);
    car.SetSpoilerColor(660);
    driver.Step();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetComponent<Renderer>()->SharedMaterial()->GetColor("_DiffColor1"),
              RacerFactory::Colors::GetById(660));
    // The spoiler's colour must not spill over to the body, which keeps its own.
    EXPECT_EQ(car.bodyTransform->GetComponent<Renderer>()->SharedMaterial()->GetColor("_DiffColor1"),
              RacerFactory::Colors::GetById(car.BodyColor()));

    car.SetSpoiler(0);
    driver.Step();
    EXPECT_EQ(anchor.ChildCount(), 0);
}

TEST_F(CarTest, StanceIsClampedAndSurvivesNewWheels)
{
    RacerPresenter& car = Build();
    car.SetWheelOffset(20);
    car.SetWheelCamber(-9);
    // The wheels are changed after the stance is set, so the new ones have to take over the offset
    // and camber of the old ones.
    car.SetWheel(70);
    driver.Step(2);

    const Vec3 anchor = car.bluePrint.rearWheel->LocalPosition();
    // An offset of 20 moves the wheels by 0.2, mirrored between the sides, and a camber of -9
    // stops at -8. The blueprint has one rear anchor, so the other side uses its negated x.
    EXPECT_NEAR(car.rearWheels[0]->Owner().LocalPosition().x, anchor.x + 0.2f, 1e-4f);
    EXPECT_NEAR(car.rearWheels[1]->Owner().LocalPosition().x, -anchor.x - 0.2f, 1e-4f);
    EXPECT_NEAR(Signed(car.rearWheels[0]->Owner().LocalEuler().z), -8, 1e-2f);
    EXPECT_NEAR(Signed(car.rearWheels[1]->Owner().LocalEuler().z), 8, 1e-2f);
    // Four and not eight: the replaced wheels must be gone after the two steps.
    EXPECT_EQ(car.Owner().GetComponentsInChildren<WheelPresenter>().size(), 4u);
}

TEST_F(CarTest, ARecordOfUnknownIdsGivesACarThatStillRuns)
{
    RacerCustomData nonsense;
    for (int slot = 0; slot < RacerCustomData::WireSize; ++slot)
        nonsense.Set(static_cast<RacerCustomData::Slot>(slot), 1275);
    // Build would apply the default look, so the car is made by hand with the record in which
    // every slot holds 1275.
    RacerPresenter& car = RacerFactory::Racer::Create(100, &racer)->Setup().SetupCustom(nonsense);
    car.autoWheelRotation = car.autoSteeringWheel = true;
    car.Owner().AddComponent<RacerSkidSmoke>().Setup(car);
    Drive(car, {5, 0, 50}, 0.2f);

    EXPECT_EQ(car.Wheel(), 0);
    // Exactly one error is expected, the one for the wheel, which falls back to 0. Taking it here
    // also keeps TearDown from failing.
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Wheel = 1275")));
}

TEST_F(CarTest, ALaneChangeTurnsLeansSteersAndSkids)
{
    RacerPresenter& car = Build();
    car.autoWheelRotation = car.autoSteeringWheel = true;
    car.Owner().AddComponent<RacerSkidSmoke>().Setup(car);
    // Four seconds let the smoothed values settle. The turn of 15 degrees is not the plain angle
    // of travel, as 10 across and 40 ahead make about 14, and the lean is half of it. The wheels
    // turn by the forward speed of 40, not by the full 41.2.
    Drive(car, {10, 0, 40}, 4);
    EXPECT_NEAR(car.Owner().LocalEuler().y, 15, 0.1f);
    EXPECT_NEAR(Signed(car.bodyTransform->LocalEuler().z), -7.5f, 0.1f);
    EXPECT_NEAR(car.frontWheels[1]->steeringAngle, 20, 0.1f);
    EXPECT_NEAR(car.rearWheels[0]->rotationSpeed, 40, 0.1f);
    EXPECT_TRUE(car.GetComponentInChildren<TrailRenderer>()->emitting);

    // With 3 across instead of 10 the skid has to end within a tenth of a second.
    Drive(car, {3, 0, 40}, 0.1f);
    EXPECT_FALSE(car.GetComponentInChildren<TrailRenderer>()->emitting);
}

TEST_F(CarTest, SuspensionRaisesAndTiltsTheBody)
{
    RacerPresenter& car = Build();
    const float lowest = car.bodyTransform->LocalPosition().y;
    // The two levels differ, so the body must both rise, by 0.09, and tilt, by -4.5 degrees. Equal
    // levels would not put the tilt to the test.
    car.SetPneumatics(CoreEx::ToShort(6, 0));
    driver.Wait(2);
    EXPECT_NEAR(car.bodyTransform->LocalPosition().y, lowest + 0.09f, 1e-4f);
    EXPECT_NEAR(Signed(car.bodyTransform->LocalEuler().x), -4.5f, 0.01f);
}

TEST_F(CarTest, GearsClimbThroughTheSpeedBandsAndNeverFall)
{
    RacerPresenter& car = Build();
    StartEngine(car, true);
    // The stages run in order on one car. A speed of 200, twice the top speed, ends in gear 5, and
    // the drop to 80 keeps that gear while the torque turns negative.
    const struct {
        float speed;
        int gear;
        float torque;
    } stages[] = {{65, 2, 0.5f}, {200, 5, 11}, {80, 5, -1}};
    for (const auto& [speed, gear, torque] : stages) {
        car.UpdateInRace(speed, 0);
        // Long enough for the shifts to finish, as the torque is compared once the car is no
        // longer shifting.
        driver.Wait(3);
        EXPECT_EQ(car.GetComponent<RacerEngine>()->CurrentGear(), gear);
        EXPECT_NEAR(car.EngineTorque(), torque, 0.01f);
        EXPECT_FALSE(car.IsShifting());
    }
}

TEST_F(CarTest, AnOpponentIsQuieterAndAShortNitroNeverLoops)
{
    RacerPresenter& car = Build();
    StartEngine(car, false);
    car.UpdateInRace(55, 0);
    driver.Wait(1);
    EXPECT_NEAR(SourceOf(car, "SpeedUp")->Volume(), 0.175f, 1e-3f);
    // An opponent has no wind sound at all, not just a silent one.
    EXPECT_EQ(SourceOf(car, "Wind").Get(), nullptr);

    for (const float burn : {0.3f, 1.0f}) {
        CoreEx::ForEachSafe(car.parts, [](IRacerPart* part) { part->StartNitors(); });
        driver.Wait(burn);
        // The 0.6 only parts the two burns: after 0.3 seconds the loop must not have begun, after
        // 1 second it must be playing. The flames burn in both cases.
        EXPECT_EQ(SourceOf(car, "Loop")->IsPlaying(), burn > 0.6f);
        EXPECT_TRUE(car.GetComponentInChildren<ParticleSystem>()->IsPlaying());
        CoreEx::ForEachSafe(car.parts, [](IRacerPart* part) { part->StopNitors(); });
        driver.Wait(1);
        EXPECT_FALSE(SourceOf(car, "Loop")->IsPlaying());
    }
}

TEST_F(CarTest, TheExhaustColourOfARecordTintsTheFlames)
{
    RacerCustomData look = RacerFactory::Racer::GetConfig(100)->DefaultRacerCustom();
    // The colour goes into the record before SetupCustom, so the flames must have their tint from
    // the setup alone, before any nitro has lit them.
    look.SetExhaustColor(610);
    RacerPresenter& car = RacerFactory::Racer::Create(100, &racer)->Setup().SetupCustom(look);
    driver.Step(2);
    const Ref<ParticleSystem> flames = car.GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(flames->GetComponent<Renderer>()->SharedMaterial()->MainColor(), RacerFactory::Colors::GetById(610));
    EXPECT_FALSE(flames->IsPlaying());
}

TEST_F(CarTest, ThePlateShowsElevenCharacters)
{
    RacerPresenter& car = Build();
    // The text has 20 characters, and the plate keeps the first 11, counting the space.
    CoreEx::ForEachSafe(car.parts, [](IRacerPart* part) { part->SetPlateText("Twenty characters xx"); });
    EXPECT_EQ(car.GetComponentInChildren<TextMesh>()->text, "Twenty char");
}

} // namespace
