/*
 * Goes through all four pairs of own side and target: a Friend's target stays as given, an Enemy's
 * is turned round, and Opponent turns each side into the other.
 */
#include "core/helpers/Party.h"

#include <gtest/gtest.h>

namespace {

using namespace Halvik;
using namespace Halvik::PartyExtension;

TEST(Party, AnEnemyTakesEveryTargetForItsOpposite)
{
    struct Case {
        Party self;
        Party target;
        Party meant;
    };
    for (const Case& test :
         {Case{Party::Friend, Party::Friend, Party::Friend}, Case{Party::Friend, Party::Enemy, Party::Enemy},
          Case{Party::Enemy, Party::Friend, Party::Enemy}, Case{Party::Enemy, Party::Enemy, Party::Friend}}) {
        // All four cases share one check, so the trace tells which pair failed.
        SCOPED_TRACE(testing::Message() << AsInt(test.self) << " aiming at " << AsInt(test.target));
        EXPECT_EQ(TargetParty(test.self, test.target), test.meant);
    }
    EXPECT_TRUE(IsFriend(Opponent(Party::Enemy)));
    EXPECT_TRUE(IsEnemy(Opponent(Party::Friend)));
}

} // namespace
