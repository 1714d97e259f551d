/*
 * Exercises small helpers directly, with no engine running: reading numbers, handling text by
 * character, picking from lists, blending values and dumping objects. Where a call is expected to
 * log, a LoggedErrors stands before it and its lines are compared afterwards, so a missing line
 * and an extra one both fail. Many cases sit on an edge, such as an empty list, a NaN or a number
 * just outside its range.
 */
#include "core/dev/DebugEx.h"
#include "core/helpers/CoreEx.h"
#include "core/helpers/MathEx.h"
#include "core/helpers/Party.h"
#include "core/helpers/Randomer.h"
#include "core/helpers/Vector4Int.h"
#include "core/values/Blenders.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

enum class Side { None = 0, Left = 1, Right = 2, Both = 3 };

TEST(CoreEx, ReadsWholeNumbersOrFallsBack)
{
    // Only "4.2" may leave a line here. The empty text also passes true and gets the fallback, but
    // silently, and the calls that leave the flag out log nothing.
    const LoggedErrors errors;
    EXPECT_EQ(CoreEx::ToInt(" +42\t", -1, true), 42);
    EXPECT_EQ(CoreEx::ToInt("-2147483648", -1, true), INT32_MIN);
    EXPECT_EQ(CoreEx::ToInt("", -1, true), -1);
    EXPECT_EQ(CoreEx::ToUint("4294967295", 7), UINT32_MAX);
    EXPECT_EQ(CoreEx::ToUint("-0", 7), 0u);
    EXPECT_EQ(CoreEx::ToUint("-1", 7), 7u);
    for (const char* text : {"1,000", "2147483648", "0x10", "+-1", " "})
        EXPECT_EQ(CoreEx::ToInt(text, -1), -1) << text;
    EXPECT_EQ(CoreEx::ToInt("4.2", -1, true), -1);
    EXPECT_THAT(errors.lines, ElementsAre(StartsWith("[ToInt] [4.2] -> ")));
}

TEST(CoreEx, ReadsDecimalsWithCommasAsGroups)
{
    // Commas before the point are dropped wherever they stand, so "1,5" is 15 and not one and a
    // half. A comma after the point, the short "inf" and a number too large for float all give the
    // fallback.
    const std::pair<const char*, float> cases[] = {
        {"1,000.5", 1000.5f},     {"1,5", 15},   {" 1e3 ", 1000}, {"-.5", -0.5f},
        {"-Infinity", -INFINITY}, {"1.0,5", -1}, {"inf", -1},     {"1e99", -1}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CoreEx::ToFloat(text, -1), value) << text;
}

TEST(CoreEx, ConvertsDigitsPairsPricesAndEnumerations)
{
    EXPECT_EQ(CoreEx::ToInt(u'۷'), 7);
    EXPECT_EQ(CoreEx::ToInt('a'), 0);

    std::uint8_t low = 0, high = 0;
    CoreEx::FromShort(CoreEx::ToShort(200, 250), low, high);
    EXPECT_EQ(std::pair(+low, +high), std::pair(200, 250));

    EXPECT_EQ(CoreEx::ToStringPrice(-5), "-05");
    EXPECT_EQ(CoreEx::ToStringPrice(1234567), "1,234,567");

    EXPECT_EQ(CoreEx::ToEnum("rIGHT", Side::None), Side::Right);
    EXPECT_EQ(CoreEx::ToEnum("3", Side::None), Side::Both);
    EXPECT_EQ(CoreEx::ToEnum("4", Side::Left), Side::Left);
    EXPECT_EQ(CoreEx::GetFlagsCount(Side::Left), 2);
}

TEST(CoreEx, CountsCharactersAndNotBytes)
{
    EXPECT_TRUE(CoreEx::HasContent("سلام", 4));
    EXPECT_FALSE(CoreEx::HasContent("سلام", 5));
    EXPECT_FALSE(CoreEx::HasContent("", 0));
    EXPECT_EQ(CoreEx::SubString("سلام", 2, 10), "ام");
    EXPECT_EQ(CoreEx::SubString("abc", 3, 1), "");
    EXPECT_EQ(CoreEx::FindDigit("1سل۷", 1), 3);
    EXPECT_EQ(CoreEx::GetWithoutBOM("\uFEFF\uFEFFx"), "\uFEFFx");
    // The two arguments are joined, and a character beyond ASCII is hashed as a question mark, so
    // different words can share a hash.
    EXPECT_EQ(CoreEx::ComputeMD5("aب", "c"), CoreEx::ComputeMD5("a?c", ""));
    EXPECT_EQ(CoreEx::ComputeMD5("ab", "c"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(CoreEx, ChecksNamesAndEscapesLinks)
{
    EXPECT_TRUE(CoreEx::IsLetterOrDigit("علی رضا 7"));
    for (const char* name : {"", "a_b", "a\u200Cb", "a\tb"})
        EXPECT_FALSE(CoreEx::IsLetterOrDigit(name)) << name;
    EXPECT_EQ(CoreEx::EscapeURL("a b+ا(*)\n"), "a%20b%2b%d8%a7(*)%0a");
    EXPECT_EQ(CoreEx::MakeRelative("/a/my files\\x.png", "/a/b"), "../my files/x.png");
    EXPECT_EQ(CoreEx::ExcludeFileExtention("a.b/c"), "a");
    EXPECT_EQ(CoreEx::ExcludeFileExtention(".rc"), ".rc");
}

TEST(CoreEx, ShapesSortsAndDatesInPersian)
{
    EXPECT_FALSE(CoreEx::IsRtl("\u03E8"));
    EXPECT_TRUE(CoreEx::HasRtl("a\u03E8"));
    EXPECT_EQ(CoreEx::Persian("a سلام"), "a سلام");
    EXPECT_NE(CoreEx::Persian("a سلام", true), "a سلام");
    EXPECT_EQ(CoreEx::Persian("\u0667\u200C"), "\u06F7");

    // Only neighbours are compared. The list fixes that a prefix comes before the longer word, و
    // before ه, Persian before Latin, and the Arabic yeh, unlike the Persian one, after both.
    const char* const sorted[] = {"آب", "اب", "ابر", "پ", "و", "ه", "ی", "A", "\u064A"};
    for (std::size_t index = 1; index < std::size(sorted); ++index)
        EXPECT_LT(CoreEx::PersianCompare(sorted[index - 1], sorted[index]), 0) << sorted[index];
    EXPECT_EQ(CoreEx::GetPersianAlphaForSort(u'ی'), 42);

    EXPECT_EQ(CoreEx::GetPersianDateTime({.tm_min = 3, .tm_hour = 9, .tm_mday = 27, .tm_mon = 8, .tm_year = 123}),
              "1402/7/5 9:3");
}

TEST(CoreEx, PicksFromLists)
{
    // Two peaks and two lows are level, and the first of each wins. The NaN must neither win nor
    // end the search, although every ordering comparison with it is false.
    const std::vector<Vec2> points{{0, 3}, {1, 7}, {2, NAN}, {3, 7}, {4, 1}, {5, 1}};
    const auto height = [](Vec2 point) { return point.y; };
    EXPECT_EQ(CoreEx::FindMax(points, height).x, 1);
    EXPECT_EQ(CoreEx::FindMin(points, height).x, 4);
    EXPECT_EQ(CoreEx::FindMin(std::vector<Vec2>{}, height), Vec2{});

    Random generator{5}, twin{5};
    EXPECT_EQ(CoreEx::RandomOne(std::vector<int>{}, generator, 9), 9);
    // The twin predicts the draw. It stays in step only if the empty list above used up no number
    // and this pick uses exactly one.
    EXPECT_EQ(CoreEx::RandomOne(points, generator).x, twin.Next() % 6);
    EXPECT_EQ(generator.Next(), twin.Next());
}

TEST(CoreEx, ForEachSafeSkipsNullsAndOutlivesAFailure)
{
    const LoggedErrors errors;
    std::vector<Shared<Asset>> assets{std::make_shared<Asset>(), nullptr, std::make_shared<Asset>()};
    assets[0]->SetName("Broken");
    int visits = 0;
    const auto visit = [&](const Shared<Asset>&) {
        if (++visits == 1)
            throw std::runtime_error{"not shown"};
    };
    // The first visit throws and the null is passed over, which makes two visits. The logged line
    // names the item and its type but leaves out the text of the exception.
    CoreEx::ForEachSafe(assets, visit, "Setup");
    EXPECT_EQ(visits, 2);
    EXPECT_THAT(errors.lines, ElementsAre("[ForEachSafe] Exeption on [Setup] item:[Broken (Asset)]"));
}

TEST(MathEx, BlendsEachAxisAndDrawsOnTheEdge)
{
    EXPECT_EQ(MathEx::LerpTo(Vec3{0}, Vec3{10}, 0.5f, 2, -1), Vec3(5, 10, 0));
    const Quat target = Euler(0, 90, 0);
    // -target is the same rotation as target, so a blend that ignored the sign would take the long
    // way and miss 45 degrees.
    EXPECT_NEAR(ToEuler(Halvik::MathEx::LerpTo(Quat{}, -target, Vec4{0.5f})).y, 45, 0.01f);
    EXPECT_FALSE(Halvik::MathEx::Any(Vec3{}));
    EXPECT_TRUE(Halvik::MathEx::Any(Vec3{0, 0, -1e-30f}));
    for (int draw = 0; draw < 50; ++draw) {
        const Vec2 reach = glm::abs(Halvik::MathEx::RandomOnRectEdge(4, 10)) / Vec2{2, 5};
        EXPECT_EQ(std::max(reach.x, reach.y), 1);
    }
    EXPECT_EQ(Halvik::Randomer::Random(0), 38);
    EXPECT_EQ(Halvik::Randomer::Random(1), 41);
}

TEST(PartyExtension, AnEnemySeesEverySideTurnedRound)
{
    using Halvik::Party;
    namespace PartyEx = Halvik::PartyExtension;
    EXPECT_EQ(PartyEx::Opponent(Party::Enemy), Party::Friend);
    EXPECT_EQ(PartyEx::Opponent(Party::Friend), Party::Enemy);
    EXPECT_EQ(PartyEx::Opponent(static_cast<Party>(0)), Party::Friend);
    for (const Party target : {Party::Friend, Party::Enemy}) {
        EXPECT_EQ(PartyEx::TargetParty(Party::Friend, target), target);
        EXPECT_EQ(PartyEx::TargetParty(Party::Enemy, target), PartyEx::Opponent(target));
    }
    EXPECT_EQ(PartyEx::AsInt(Party::Enemy), 9);
    EXPECT_TRUE(PartyEx::IsFriend(Party::Friend) && !PartyEx::IsEnemy(Party::Friend));
}

TEST(Vector4Int, AnyOtherIndexIsTheLast)
{
    Vector4Int table = *FromJson<Vector4Int>(R"({"x":10,"y":20,"z":30,"w":40})");
    // Both -1 and 7 land on the last field: 40 + 1 + 30 = 71.
    table[-1] += 1;
    table[7] += std::as_const(table)[2];
    EXPECT_EQ(table.ToString(), "10,20,30,71");
}

TEST(Blenders, ApproachArriveAndThenRest)
{
    // A step is distance × speed × time: 12 × 5 / 60 = 1. A whole second would carry it far past
    // the goal, so it stops at 12, and Update then answers false.
    Halvik::BlenderValue value{.speed = 5, .destination = 12};
    EXPECT_TRUE(value.Update(1 / 60.0f));
    EXPECT_FLOAT_EQ(value.current, 1);
    EXPECT_TRUE(value.Update(1));
    EXPECT_EQ(value.current, 12);
    EXPECT_FALSE(value.Update(1));

    Halvik::BlenderVector2 point{0, 0, 10, Halvik::BlenderVector2::BlendMode::StaticSpeed};
    point.destination = {6, 8};
    // The goal is 10 away and the speed is 10, so half a second covers 5, to (3, 4). The next step
    // could cover 6 of the 5 left and ends on the goal.
    point.Update(0.5f);
    EXPECT_EQ(point.current, Vec2(3, 4));
    point.Update(0.6f);
    EXPECT_EQ(point.current, point.destination);
    EXPECT_FALSE(point.Update(1));

    Halvik::BlenderVector3 place{0, 0, 0, 3};
    place.value = {2, 0, 0};
    place.Update(0.5f);
    EXPECT_EQ(place.current.x, 3);
    place.Update(1);
    EXPECT_EQ(place.current, place.value);
}

struct Sample {
    std::string name = "abc";
    Side side = Side::Left;
    bool isOn = true;
    Vector4Int table;
    std::vector<int> laps{1, 2};
    HALVIK_RECORD(Sample, name, side, isOn, table, laps)
};

TEST(DebugEx, DumpsOneLevelDeep)
{
    using Halvik::DebugEx::GetStringDebug;
    EXPECT_EQ(GetStringDebug(Sample{}), "{name[abc] side[Left] isOn[True] table{} laps{[1] [2]}}");
    EXPECT_EQ(GetStringDebug(std::vector<Sample>(2)), "{{} {}}");
    // Records and pairs inside a container shrink to {}, so neither the key nor the value of a map
    // entry reaches the dump.
    EXPECT_EQ(GetStringDebug(std::map<std::string, std::string>{{"token", "secret"}, {"a", "b"}}), "{{} {}}");
    EXPECT_EQ(GetStringDebug(Shared<Asset>{}), "[null]");
    EXPECT_EQ(GetStringDebug(std::make_shared<Asset>()), "{name[]}");
    EXPECT_EQ(GetStringDebug('\0'), "[null]");
    EXPECT_EQ(GetStringDebug(""), "[]");
    // The rest of the dump takes 52 characters, so 48 make exactly 100, which still stays on one
    // line; one more puts a line break in front.
    EXPECT_THAT(GetStringDebug(Sample{std::string(48, 'x')}), testing::AllOf(testing::SizeIs(100), StartsWith("{")));
    EXPECT_THAT(GetStringDebug(Sample{std::string(49, 'x')}), StartsWith("\n{"));
}

} // namespace
