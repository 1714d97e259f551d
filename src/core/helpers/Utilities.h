#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

/// Countdown texts, the compressed form in which profiles travel, and the weighted pickers behind rewards.
namespace Halvik::Utilities {

/// "01:15.5", or "01:02:05" from an hour on, with up to three decimals. A negative time reads as zero.
std::string TimeToString(float time, int decimals = 0);

/// The largest text that travels compressed, in bytes.
inline constexpr std::size_t MaxCompressibleSize = 4 << 20;

/// Base64 of five LZMA property bytes, the text's length (32 bits, little-endian) and the raw stream. A failure is
/// logged and gives failedReturn.
std::string CompressString(std::string_view text, std::string_view failedReturn = {});
/// Safe for other players' data: memory is bounded by MaxCompressibleSize, whatever the header claims.
std::string DecompressString(std::string_view compressedText, std::string_view failedReturn = {});

// The pickers draw from the shared generator.

/// An index below length, most likely near the centre.
int SelectProbability(int length, int center, int radius);
/// Index i with a probability proportional to chances[i]; 0 when no chance is positive.
int SelectByChances(std::span<const int> chances);
/// The sum of two draws, reflected at max.
float RandomDoubleHigh(float min, float max);
int RandomDoubleHigh(int min, int max);

/// The texts are decimal seconds since 1970; anything else throws std::invalid_argument.
std::tm UnixTimeToTime(std::string_view seconds);
std::tm UnixTimeToLocalTime(std::string_view seconds);
std::tm UnixTimeToLocalTime(std::int64_t seconds);

/// Numbers in the bases 2 to 36, with the digits 0-9 and a-z. Any other base throws std::invalid_argument.
namespace BaseConvert {

/// Only base 10 takes a negative value.
std::string ConvertToBase(int value, int targetBase);
/// Outside base 10 any text has a value: a foreign character counts −1, weights stop at the largest int, and the sum
/// wraps. The keys of private rooms depend on exactly this.
int ConvertFromBase(std::string_view text, int fromBase);
std::string ConvertFromBaseToBase(std::string_view text, int fromBase, int toBase);
std::string Reverse(std::string_view text);

} // namespace BaseConvert
} // namespace Halvik::Utilities
