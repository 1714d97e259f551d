#pragma once

/// Erases the player's progress, here and on the server.
namespace ProgressReset {

/// Asks for the account's user name and then for a confirmation. With both it erases everything and quits the game.
void Begin();

} // namespace ProgressReset
