#pragma once

#include <string>

/// Turns a host's user name into the key of their private room, alike on every device.
namespace VipRoom {

/// Always even. Any text has a key.
int ConvertUsername(const std::string& username);
/// The letters q to z become the digits 0 to 9.
std::string FixUsername(std::string username);

} // namespace VipRoom
