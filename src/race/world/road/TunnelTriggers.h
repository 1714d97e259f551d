#pragma once

/// Under a tunnel's roof, vehicles take the light of its lamps instead of the sky's. Their shaders fade from one to the
/// other in the moment after the player passes a portal.
namespace TunnelShelter {

void Enter();
void Leave();
/// In the open at once, as every race begins.
void Reset();

} // namespace TunnelShelter
