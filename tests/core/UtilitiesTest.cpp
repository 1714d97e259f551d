/*
 * Checks the text, compression, random-pick and number-base helpers through their public calls,
 * with fixed expected results. The compression tests work on the raw bytes under the Base64 text:
 * some pin the header layout, others patch or cut it and expect the caller's fallback text back.
 */
#include "core/helpers/Utilities.h"

#include "engine/base/Digest.h"
#include "engine/base/Random.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Halvik::Utilities;

TEST(Utilities, TimeTextNeverShowsSixtySeconds)
{
    // Fractions are cut, not rounded: 59.7 with no decimals stays 00:59, since rounding would give
    // 00:60. From 3600 on an hours field appears, and a negative time shows as zero.
    const std::tuple<float, int, const char*> cases[] = {
        {75.5f, 1, "01:15.5"},   {3599, 0, "59:59"},       {3600, 0, "01:00:00"},
        {3725, 9, "01:02:05"},   {59.7f, 0, "00:59"},      {59.96f, 1, "00:59.9"},
        {15.3f, 3, "00:15.300"}, {360000, 0, "100:00:00"}, {-3, 0, "00:00"}};
    for (const auto& [time, decimals, text] : cases)
        EXPECT_EQ(TimeToString(time, decimals), text);
}

TEST(Utilities, CompressedTextsComeBack)
{
    // Random bytes hardly shrink, so they cover output that is no smaller than its input. The
    // comparison sits inside EXPECT_TRUE so that a failure prints the size, not the whole text.
    for (const std::string& text : {std::string{}, std::string{"سلام"}, std::string(MaxCompressibleSize, 'a'),
                                    Digest::SecureRandomBytes(100'000)})
        EXPECT_TRUE(DecompressString(CompressString(text, "failed"), "failed") == text) << text.size();

    // The length 0x0102 has two different bytes, so the header's 02 01 00 00 proves that the low
    // byte comes first.
    const std::string bytes = *Digest::FromBase64(CompressString(std::string(0x0102, 'a')));
    EXPECT_EQ(Digest::ToHex(bytes.substr(0, 9)), "5d0000400002010000");
    EXPECT_EQ(CompressString(std::string(MaxCompressibleSize + 1, 'a'), "failed"), "failed");
}

TEST(Utilities, ReadsAStreamThatHasAnEndMarker)
{
    EXPECT_EQ(DecompressString("XQAAQAAiAAAAAD2IiOaUJxML9ZqXi+Gu4lE6DCBL//9fxAAA"),
              R"({"gems":120,"gems":120,"gems":120})");
}

TEST(Utilities, HostileHeadersAndShortStreamsFail)
{
    const std::string text = "The quick brown fox jumps over the lazy dog.";
    const std::string bytes = *Digest::FromBase64(CompressString(text));
    // A patch replaces as many bytes as it holds, so the rest of the stream keeps its offsets.
    const auto patched = [&](std::size_t offset, std::string_view patch) {
        return DecompressString(Digest::ToBase64(std::string{bytes}.replace(offset, patch.size(), patch)), "failed");
    };

    const LoggedErrors errors;
    EXPECT_EQ(DecompressString("123456789", "failed"), "failed");
    EXPECT_EQ(patched(1, "\xFF\xFF\xFF\xFF"), text) << "the claimed dictionary is not allocated";
    EXPECT_THAT(errors.lines, testing::IsEmpty());

    EXPECT_EQ(patched(0, "\xFF"), "failed");
    EXPECT_EQ(patched(5, "\xFF\xFF\xFF\xFF"), "failed");
    // The text has 44 bytes. This patch makes the header claim 4,194,348, and the next one 300,
    // more than the stream holds.
    EXPECT_EQ(patched(7, "\x40"), "failed");
    EXPECT_EQ(patched(6, "\x01"), "failed");
    EXPECT_EQ(DecompressString("not base64 at all!", "failed"), "failed");
    // One line for each of the five failures above. The truncated streams come after this check,
    // so what they log is not counted.
    EXPECT_THAT(errors.lines, testing::SizeIs(5));

    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(DecompressString(Digest::ToBase64(bytes.substr(0, size)), "failed"), "failed") << size;
}

TEST(Utilities, PickersKeepToTheirWeightsAndWindows)
{
    Random::Shared().Seed(1);
    std::array<int, 4> wins{};
    std::set<int> nearStart, nearEnd;
    for (int draw = 0; draw < 4000; ++draw) {
        ++wins.at(SelectByChances(std::array{-5, 1, 0, 3}));
        nearStart.insert(SelectProbability(5, 0, 4));
        nearEnd.insert(SelectProbability(10, 10, 4));
    }
    EXPECT_EQ(wins[0] + wins[2], 0);
    // The negative weight counts as zero, which leaves 1 and 3: index 3 should win three quarters
    // of the 4000 draws.
    EXPECT_NEAR(wins[3], 3000, 120);
    EXPECT_THAT(nearStart, testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(nearEnd, testing::ElementsAre(4, 5, 6, 7, 8, 9));
    EXPECT_EQ(SelectByChances({}), 0);
}

TEST(Utilities, BaseConversionCapsWeightsAndWraps)
{
    using namespace BaseConvert;
    EXPECT_EQ(ConvertToBase(35, 36), "z");
    EXPECT_EQ(ConvertToBase(36, 36), "10");
    EXPECT_EQ(ConvertFromBase("1A", 26), 25);
    EXPECT_EQ(ConvertFromBaseToBase("10000000", 26, 10), "2147483647");
    // The leading digit's weight is capped at 2147483647, and adding the last digit 2 wraps the
    // sum to -2147483647.
    EXPECT_EQ(ConvertFromBaseToBase("1000000000000000000002", 26, 10), "-2147483647");
    EXPECT_THROW(ConvertToBase(1, 37), std::invalid_argument);
    EXPECT_THROW(ConvertFromBase("1", 1), std::invalid_argument);
}

} // namespace
