/*
 * Maps a user name to a number by reading it in base 26, then doubles it.
 */
#include "garage/vip/VipRoom.h"

#include "core/helpers/Utilities.h"

namespace VipRoom {

int ConvertUsername(const std::string& username)
{
    constexpr int NameBase = 26;
    const int number = Halvik::Utilities::BaseConvert::ConvertFromBase(FixUsername(username), NameBase);
    // Doubling as unsigned wraps where a signed product would overflow, and the result stays even.
    return static_cast<int>(static_cast<unsigned>(number) * 2);
}

std::string FixUsername(std::string username)
{
    for (char& letter : username)
        if (letter >= 'q' && letter <= 'z')
            letter = static_cast<char>(letter - 'q' + '0');
    return username;
}

} // namespace VipRoom
