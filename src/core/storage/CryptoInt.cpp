/*
 * Scrambles numbers by a reversible XOR and addition under a drawn key. CryptoInt also compares
 * the result with its plain copy; CryptoFloat sends its bits through the same two functions.
 */
#include "core/storage/CryptoInt.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

#include <bit>

namespace Halvik {
namespace {

/// From a generator of its own, so that writing a currency does not disturb the shared one.
int DrawKey()
{
    Random generator{static_cast<std::int32_t>(Time::UtcMilliseconds())};
    int key = 0;
    // Key 0 is drawn again, as it would leave the value plain: 0 + (value ^ 0).
    while (key == 0)
        key = generator.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return key;
}

int Scramble(std::uint32_t value, std::uint32_t key)
{
    // Unsigned arithmetic wraps without undefined behaviour. Value 5 under key 3 gives 3 + (5 ^ 3)
    // = 9, and Unscramble gives 3 ^ (9 - 3) = 5.
    return static_cast<int>(key + (value ^ key));
}

int Unscramble(std::uint32_t scrambled, std::uint32_t key)
{
    return static_cast<int>(key ^ (scrambled - key));
}

} // namespace

void CryptoInt::Encrypt(int value)
{
    k = DrawKey();
    v = Scramble(value, k);
    c = value;
}

int CryptoInt::Decrypt() const
{
    return Unscramble(v, k) == c ? c : 0;
}

void CryptoInt::Decrypt(const std::function<void(int)>& result) const
{
    if (result)
        result(Decrypt());
}

// The key must stay declared before the value: members are initialised in that order, and the
// value needs the key.
CryptoFloat::CryptoFloat(float plain) : key{DrawKey()}, value{Scramble(std::bit_cast<std::uint32_t>(plain), key)} {}

CryptoFloat::operator float() const
{
    return std::bit_cast<float>(Unscramble(value, key));
}

std::string CryptoFloat::ToString() const
{
    return FormatArg{static_cast<float>(*this)}.ToString();
}

} // namespace Halvik
