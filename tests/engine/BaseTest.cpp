/*
 * Pins down the behaviour of the base helpers: numbers and rotations, curves, random numbers,
 * text, encodings, serialised fields, events, references, files and the log. Each test stands
 * alone and mostly compares small inputs with exact results. Part and Machine serve the field
 * tests, which read the same types once as outside JSON and once as YAML content.
 */
#include "driver/TemporaryFolder.h"
#include "engine/base/Digest.h"
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/Types.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Maths, RoundsHalfToEvenAndSaturates)
{
    // Values beyond an int stop at its limit, and NaN becomes zero.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Maths, RotationsFollowTheAxes)
{
    EXPECT_LT(distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5);
    EXPECT_LT(distance(Euler(90, 0, 0) * Axis::Forward, -Axis::Up), 1e-5);
    // The roll takes up to the left, and the turn about y then takes left to forward. In the other
    // order the turn would leave up unchanged, and the result would be left.
    EXPECT_LT(distance(Euler(0, 90, 90) * Axis::Up, Axis::Forward), 1e-5) << "z turns before y";
    // Angles come back between 0 and 360, so -30 reads as 330.
    EXPECT_LT(distance(ToEuler(Euler(20, 250, -30)), Vec3{20, 250, 330}), 1e-3);
    EXPECT_LT(distance(LookRotation({3, 4, 0}) * Axis::Forward, Vec3{0.6f, 0.8f, 0}), 1e-5);
    // Seen about up, the turn from right to forward is -90, so the flipped axis makes it positive.
    EXPECT_NEAR(SignedAngle(Axis::Right, Axis::Forward, -Axis::Up), 90, 1e-4);
}

TEST(Curve, JoinsKeysByLinesOrSlopes)
{
    const auto lines = FromData<Curve>(DataNode::ParseYaml("[[0, 0], [2, 4], [3, 0]]"));
    EXPECT_FLOAT_EQ(lines.Evaluate(0.5f), 1);
    // A quarter of the way from 4 down to 0 is 3. Past the last key its value holds.
    EXPECT_FLOAT_EQ(lines.Evaluate(2.25f), 3);
    EXPECT_EQ(lines.Evaluate(9), 0);
    // Keys without slopes given in code are flat at both ends, so the curve is 3t² - 2t³: 0.1875 -
    // 0.03125 at a quarter.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}.Evaluate(0.25f)), 0.15625f);
}

TEST(Random, RepeatsFromASeedAndCoversItsRange)
{
    Random first{7};
    Random second{7};
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        // The upper bound is left out, so -1, 0 and 1 share the 3000 draws. An empty range, as in
        // the last check, returns its lower bound.
        const int value = first.Int(-1, 2);
        ASSERT_EQ(value, second.Int(-1, 2));
        ++counts[value];
    }
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[-1], 1000, 100);
    EXPECT_EQ(first.Int(5, 5), 5);
}

TEST(Format, FillsPlaceholders)
{
    // A value that rounds to zero loses its minus sign, and three sections stand for positive,
    // negative and zero. A positive width aligns right and a negative one left. Braces inside an
    // argument are not filled in again.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:#,0.00}", 1234567.895), "1,234,567.90"},
        {Format("{0:#,0}", -999), "-999"},
        {Format("{0:0.0}", 9.96f), "10.0"},
        {Format("{0:0.#} {1:0.#}", 2.0f, -0.01f), "2 0"},
        {Format("{1:00}:{0:D3}", 7, 5), "05:007"},
        {Format("{0:+0;-0;none} {1:+0;-0;none} {2:+0;-0;none}", 3, -3, 0), "+3 -3 none"},
        {Format("{0:0%} {1:N0}", 0.255f, 12345), "26% 12,345"},
        {Format("{{{0,4}|{0,-3}}}", "ab"), "{  ab|ab }"},
        {Format("{0} {1} {2}", 0.1f, true, "{0}"), "0.1 True {0}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{0,99999999}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Text, ConvertsBetweenEncodings)
{
    const std::string text = "aسلام😀";
    // Counts UTF-16 units: one for the a, four for the letters and two for the emoji.
    EXPECT_EQ(Text::Length(text), 7);
    EXPECT_EQ(Text::ToUtf8(Text::ToUtf16(text)), text);
    // The overlong pair and the cut-off sequence each become one replacement character.
    EXPECT_EQ(Text::ToUtf16("\xc0\x80x\xe2\x82"), u"\ufffdx\ufffd");
    // The first two characters take three bytes. The next needs two more, so the cut falls before
    // it instead of inside it.
    EXPECT_EQ(Text::CutToBytes(text, 4), "aس");
}

TEST(Digest, MatchesKnownAnswersAndRefusesBadBase64)
{
    EXPECT_EQ(Digest::ToHex(Digest::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::ToBase64("fo"), "Zm8=");
    EXPECT_EQ(Digest::FromBase64("Zm\n8="), "fo");
    // In turn: padding missing, too much padding, padding in the middle, and a character outside
    // the alphabet.
    for (const char* bad : {"Zm8", "Z===", "Zm=8", "Zm8*"})
        EXPECT_EQ(Digest::FromBase64(bad), std::nullopt) << bad;
}

enum class Gear { Low, High = 4 };

struct Part {
    int id = 1;
    HALVIK_RECORD(Part, id)
};

// The macro lists the base first, so id leads the output, and private_ is stored under the name
// private.
struct Machine : Part {
    std::int64_t serial = 0;
    float ratio = 0.1f;
    Gear gear = Gear::Low;
    std::string private_;
    std::vector<Shared<Part>> parts;
    std::array<int, 3> counters{7, 7, 7};
    HALVIK_FIELDS(Machine, Part, serial, ratio, gear, private_, parts, counters)
};

TEST(Fields, JsonKeepsOrderAndExactNumbers)
{
    // The serial is beyond what a double holds exactly, the float must not grow extra digits, and
    // JSON stores the enum as its number.
    const std::string json = R"({"id":1,"serial":9007199254740993,"ratio":0.1,"gear":4,"private":"\"س\n",)"
                             R"("parts":[{"id":5}],"counters":[1,2,3]})";
    EXPECT_EQ(ToJson(FromJson<Machine>(json).value()), json);
}

TEST(Fields, OutsideDataIsReadLenientlyButSafely)
{
    // Unknown names are ignored and null keeps the default. A null part becomes a default one, and
    // a short array replaces only its first places.
    const auto machine = FromJson<Machine>(R"({"new":1,"ratio":null,"parts":[null],"counters":[1]})").value();
    EXPECT_EQ(machine.ratio, 0.1f);
    EXPECT_EQ(machine.parts.at(0)->id, 1);
    EXPECT_THAT(machine.counters, ElementsAre(1, 7, 7));
    // 4294967296 is 2^32 and does not fit the int, and the deep nesting must fail without using up
    // the stack.
    for (const std::string& bad : {std::string{"{"}, std::string{"null"}, std::string{R"({"id":4294967296})"},
                                   std::string{R"({"parts":3})"}, std::string(100000, '[')})
        EXPECT_FALSE(FromJson<Machine>(bad)) << bad.substr(0, 20);
}

TEST(Fields, ContentErrorsNameTheFileAndLine)
{
    const auto read = [](const char* yaml) { return FromData<Machine>(DataNode::ParseYaml(yaml, "Machine.yaml")); };
    EXPECT_EQ(read("gear: High").gear, Gear::High);
    // YAML content is read strictly, so the unknown name that JSON would ignore is an error here.
    EXPECT_THAT([&] { read("id: 2\ngears: 3"); }, ThrowsMessage<DataError>(HasSubstr("Machine.yaml:2: gears")));
    EXPECT_THAT([&] { read("gear: Top"); }, ThrowsMessage<DataError>(HasSubstr("one of Low, High")));
}

TEST(Event, SurvivesListenersThatChangeItOrThrow)
{
    Event<int> event;
    auto owner = std::make_unique<Asset>();
    std::vector<int> heard;
    event.Add([&](int) { throw std::runtime_error{"expected by the test"}; });
    event.Add([&](int value) {
        heard.push_back(value);
        owner.reset();
        event.Clear();
    });
    event.Add(*owner, [&](int) { heard.push_back(-1); });
    event.Add([&](int value) { heard.push_back(value + 1); });
    event(1);
    event(5);
    // The throwing listener does not stop the rest. Clearing during the call still lets the last
    // listener hear 1 and add 2, but the one whose owner is gone is passed over. The call with 5
    // reaches nobody.
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST(Ref, NeverMatchesALaterObject)
{
    auto first = std::make_unique<Asset>();
    const Ref<Asset> reference = *first;
    first.reset();
    const Asset later;
    // A reference to a destroyed object equals null yet keeps its id, and no later object gets
    // that id.
    EXPECT_EQ(reference, nullptr);
    EXPECT_NE(reference.Id(), later.InstanceId());
    EXPECT_THROW(reference->Name(), std::logic_error);
}

TEST(Files, AFailedWriteKeepsTheOldContent)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/saves/profile";
    ASSERT_TRUE(Files::Write(path, "old"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    // Going over the file size limit raises this signal, which would end the process. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fullDisk{1 << 16, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // 131072 bytes against a limit of 65536 break off partway, and neither the old file nor the
    // folder may show a trace of it.
    EXPECT_FALSE(Files::Write(path, std::string(1 << 17, 'x')));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(Files::List(folder.Path() + "/saves"), ElementsAre("profile"));
}

TEST(Files, EmptyingAFolderFollowsNoLink)
{
    const TemporaryFolder folder;
    Files::Write(folder.Path() + "/outside/keep", "x");
    Files::Write(folder.Path() + "/data/sub/file", "x");
    // The link itself lies in the emptied folder, but what it points to has to stay.
    std::filesystem::create_directory_symlink(folder.Path() + "/outside", folder.Path() + "/data/link");
    EXPECT_TRUE(Files::EmptyFolder(folder.Path() + "/data"));
    EXPECT_FALSE(Files::Exists(folder.Path() + "/data/sub"));
    EXPECT_TRUE(Files::Exists(folder.Path() + "/outside/keep"));
}

TEST(Log, MasksSecrets)
{
    std::string line;
    const Log::Hook hook{[&](const Log::Entry& entry) { line = entry.message; }};
    Log::Mask("s3cret");
    Log::Info("id {0}, again {0}", "s3cret");
    // Both places are masked, and the eight stars do not give away that the text had six
    // characters.
    EXPECT_EQ(line, "id ********, again ********");
}

} // namespace
