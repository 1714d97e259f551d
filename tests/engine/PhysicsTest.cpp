/*
 * Tests collisions, triggers, thrown bodies and casts with boxes made in the driver's scene. Cars
 * are moved by setting their position frame by frame, and a witness on each gathers the contacts
 * reported to it, which the tests compare once the driver has run on a little.
 */
#include "driver/Driver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <gmock/gmock.h>

namespace {

// Keeps each report in order, so a contact reported twice or a crossing in the wrong order fails
// the comparison.
struct Witness final : Component, IContactListener {
    void OnCollisionEnter(const Collision& collision) override { normals.push_back(collision.normal); }
    void OnTriggerEnter(BoxCollider&) override { crossings += "in "; }
    void OnTriggerExit(BoxCollider&) override { crossings += "out "; }

    std::vector<Vec3> normals;
    std::string crossings;
};

HALVIK_REGISTER(Witness)

BoxCollider& Box(Vec3 position, Vec3 size = {2, 1.4f, 4})
{
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(position);
    BoxCollider& collider = object.AddComponent<BoxCollider>();
    collider.size = size;
    return collider;
}

Witness& Car(Vec3 position)
{
    SceneObject& object = Box(position).Owner();
    object.AddComponent<RigidBody>();
    return object.AddComponent<Witness>();
}

void DriveTo(Driver& driver, SceneObject& car, float z, float speed)
{
    // The car may end up to one frame's travel beyond z. The wait afterwards leaves time for the
    // last contacts to be reported.
    while (car.Position().z < z) {
        car.SetPosition(car.Position() + Axis::Forward * (speed * driver.frameSeconds));
        driver.Step();
    }
    driver.Wait(0.1f);
}

TEST(Physics, AFastCarNeverPassesThroughTrafficAtAnyFrameRate)
{
    Driver driver;
    float lane = 0;
    // At 5 frames a second the car moves 30 a frame and stands at 90 and then 120, never touching
    // the box from 99 to 103. Only a sweep between the two places finds it.
    for (const float framesPerSecond : {5.0f, 13.0f, 30.0f, 60.0f, 240.0f}) {
        driver.frameSeconds = 1 / framesPerSecond;
        Witness& car = Car({lane += 10, 0, 0});
        // Cars are 2 wide, so this one overlaps the lane by 0.1 and must be hit once, while the
        // next misses by 0.1.
        Box({lane + 1.9f, 0, 101});
        Box({lane - 2.1f, 0, 131});
        driver.Wait(0.1f);
        DriveTo(driver, car.Owner(), 200, 150);
        EXPECT_THAT(car.normals, testing::ElementsAre(-Axis::Forward)) << framesPerSecond;
    }
}

TEST(Physics, TriggersReportCrossingsAndAJumpTouchesNothingOnTheWay)
{
    Driver driver;
    Witness& car = Car({});
    Box({0, 0, 50}, {20, 10, 0.1f}).isTrigger = true;
    Box({0, 0, 200});
    driver.Wait(0.1f);
    DriveTo(driver, car.Owner(), 100, 120);
    // A move this long in one frame is a jump, not a drive, so the box at 200 is not hit.
    car.Owner().SetPosition({0, 0, 400});
    driver.Wait(0.1f);
    EXPECT_EQ(car.crossings, "in out ");
    EXPECT_TRUE(car.normals.empty());
}

TEST(Physics, AThrownBodySpinsAndSlidesToRestOnTheGround)
{
    Driver driver;
    Box({0, -0.05f, 0}, {400, 0.1f, 400});
    RigidBody& body = *Car({0, 3, 0}).GetComponent<RigidBody>();
    body.mass = 10;
    body.useGravity = true;
    // The push is 200 on a mass of 10, a speed of 20. It acts 1 to the right of the middle, which
    // makes the body spin.
    body.AddImpulse({0, 0, 200}, {1, 3, -2});
    driver.Wait(0.1f);
    EXPECT_LT(body.Owner().Forward().x, -0.1f) << "a push on the right turns it left";
    driver.Wait(5);
    // The ground's top is at 0 and the body is 1.4 high, so it rests with its middle at 0.7.
    EXPECT_NEAR(body.Owner().Position().y, 0.7f, 0.01f);
    EXPECT_GT(body.Owner().Position().z, 10);
    EXPECT_LT(length(body.Velocity()), 0.01f);
}

TEST(Physics, ACastFindsTheNearestBoxOnItsLayers)
{
    const Driver driver;
    Box({0, 0, 30});
    BoxCollider& near = Box({0, 0, 10});
    near.Owner().layer = 9;
    const OrientedBox probe{{}, Vec3{1}};
    // The near box begins at 10 - 2 = 8 and the probe reaches 1 ahead, which leaves 7. With layer
    // 9 left out, the far box gives 30 - 2 - 1 = 27. A cast of only 5 reaches neither.
    EXPECT_FLOAT_EQ(PhysicsWorld::Get().BoxCast(probe, {0, 0, 50}).value().distance, 7);
    EXPECT_FLOAT_EQ(PhysicsWorld::Get().BoxCast(probe, {0, 0, 50}, 1).value().distance, 27);
    EXPECT_FALSE(PhysicsWorld::Get().BoxCast(probe, {0, 0, 5}));
}

} // namespace
