/*
 * Places its object anew each frame from the road's position and direction at the chosen distance.
 */
#include "race/dev/TestRacerTransform.h"

#include "race/world/road/RoadPresenter.h"

HALVIK_REGISTER(TestRacerTransform)

void TestRacerTransform::Update()
{
    Vec3 position;
    Vec3 forward;
    RoadPresenter::GetTransform(currPosZ, position, forward);
    Owner().SetPosition(position);
    Owner().SetForward(forward);
}
