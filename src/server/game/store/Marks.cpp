/*
 * Keeps one row per viewed car and viewer, and counts views and likes by grouping those rows when
 * asked.
 */
#include "server/game/store/Marks.h"

namespace GameServer {

void Marks::Leave(AccountId owner, int car, AccountId viewer, int like)
{
    // A 0 makes an unliked row on the first visit, and the WHERE then keeps it from touching an
    // existing one.
    database.Run("INSERT INTO marks VALUES (?1, ?2, ?3, ?4 > 0) ON CONFLICT DO UPDATE SET liked = ?4 > 0 WHERE ?4 != 0",
                 owner, car, viewer, like);
}

std::vector<Marks::Car> Marks::CarsOf(AccountId owner, AccountId caller)
{
    // A max() over a comparison is 1 when some row of the group meets it.
    Row rows = database.Select("SELECT car, count(*), sum(liked), max(viewer = ?2), max(viewer = ?2 AND liked) "
                               "FROM marks WHERE owner = ?1 GROUP BY car ORDER BY car",
                               owner, caller);
    const auto column = [&](int index) { return rows.getColumn(index).getInt(); };
    std::vector<Car> cars;
    while (rows.executeStep())
        cars.push_back({column(0), column(1), column(2), column(3) != 0, column(4) != 0});
    return cars;
}

} // namespace GameServer
