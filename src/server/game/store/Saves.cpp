/*
 * Keeps one row of gems, golds and two texts per account, written by upserts and read one text at
 * a time.
 */
#include "server/game/store/Saves.h"

namespace GameServer {

void Saves::Store(AccountId account, const Upload& upload)
{
    // Only the texts are kept when empty: an upload of 0 gems with two empty texts still sets the
    // stored gems to 0.
    database.Run("INSERT INTO saves VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET gems = ?2, golds = ?3, "
                 "private_data = iif(?4 = '', private_data, ?4), public_data = iif(?5 = '', public_data, ?5)",
                 account, upload.gems, upload.golds, upload.privateData, upload.publicData);
}

std::string Saves::PrivateData(AccountId account)
{
    return database.Text("SELECT private_data FROM saves WHERE account = ?", account);
}

std::string Saves::PublicData(AccountId account)
{
    return database.Text("SELECT public_data FROM saves WHERE account = ?", account);
}

} // namespace GameServer
