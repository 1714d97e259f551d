/*
 * Renders the variables as text for reading and lists them for code that treats them alike.
 */
#include "data/config/models/ABTest.h"

#include "engine/base/Format.h"

namespace Config::Models {

std::string ABTest::Variable1D::ToString() const
{
    return Format("{0} i:{1} f:{2}", key, value, FloatValue());
}

std::string ABTest::Variable2D::ToString() const
{
    return Format("{0} i:{1}|{2} f:{3}|{4}", key, valueX, valueY, FloatValueX(), FloatValueY());
}

// The pointers lead into this object and must not outlive it. A new variable needs an entry here
// and a larger count, in the header too.
std::array<ABTest::Variable*, 14> ABTest::All()
{
    return {&botNitroDelay, &botNitroFactor, &botNitroRush, &botNitroTrafficFactor, &botCrash,     &botPower0,
            &botPower1,     &botPower2,      &botPower3,    &trafficsDistanceRatio, &raceResultAd, &journeyGroup,
            &skillRange,    &skillFactors};
}

} // namespace Config::Models
