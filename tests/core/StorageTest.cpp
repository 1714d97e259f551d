/*
 * Covers what is kept on the device and how it is read back: scrambled preferences, object files
 * with a second copy, signed text, configurations with a cache and the index of resources. Values
 * are often stored through the helpers, then the raw preference or file beneath is read or
 * altered, and the helpers are asked again. Saved, Fallback and a default-made Vector4Int all
 * differ, so a result tells whether it was read, replaced by the caller's default or left blank.
 */
#include "BuildSettings.h"
#include "core/CoreFixture.h"
#include "core/helpers/Vector4Int.h"
#include "core/resources/ResourceFiles.h"
#include "core/storage/Core.h"
#include "core/storage/CryptoInt.h"
#include "core/storage/CryptoService.h"
#include "core/storage/JsonEx.h"
#include "core/storage/SavedObject.h"
#include "engine/device/Preferences.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using namespace Halvik;
using testing::ElementsAre;
using testing::StartsWith;

using Storage = CoreFixture;

constexpr Vector4Int Saved{1, 2, 3, 4};
constexpr Vector4Int Fallback{9, 9, 9, 9};

TEST_F(Storage, TheScramblerAddsItsKeyRoundAndRound)
{
    const std::string key{BuildSettings::ScramblingKey};
    // Zero bytes bring out what is added to them: the key, and after its last byte the first one
    // again. Sums wrap at 256, so 0xFF comes out one below the key byte.
    EXPECT_EQ(Core::Encrypt(std::string(31, '\0')), key + key[0]);
    EXPECT_EQ(Core::Encrypt("\xFF")[0], key[0] - 1);
    EXPECT_EQ(Core::Decrypt(Core::Encrypt("\xFF\x80 text")), "\xFF\x80 text");
    for (const char* name : {"GlobalConfigs.DebugMode", "../../etc/passwd", "\xB8\xC8\x88\xB4"})
        EXPECT_THAT(PrefsEx::EncryptName(name), testing::MatchesRegex("[A-Za-z0-9]+"));
}

TEST_F(Storage, PreferencesComeBackAndShowNeitherNameNorText)
{
    PrefsEx::SetInt("Count", 5);
    PrefsEx::SetString("Name", "علی");
    PrefsEx::SetString("Empty", "");
    EXPECT_EQ(PrefsEx::GetInt("Count"), 5);
    EXPECT_EQ(PrefsEx::GetString("Name"), "علی");
    EXPECT_EQ(PrefsEx::GetString("Empty", "default"), "");
    EXPECT_EQ(PrefsEx::GetString("Missing", "default"), "default");
    EXPECT_FALSE(Preferences::Has("Name"));
    // The plain text is also the default here, so the check fails for a missing entry as well as
    // for a readable one.
    EXPECT_NE(Preferences::GetString(PrefsEx::EncryptName("Name"), "علی"), "علی");

    Preferences::SetString(PrefsEx::EncryptName("Name"), "not*Base64");
    EXPECT_EQ(PrefsEx::GetString("Name", "default"), "default");
}

TEST_F(Storage, AnObjectFileIsScrambledJsonAndOnlyTwoDamagedCopiesGiveTheDefault)
{
    PrefsEx::SetObject("Table", Saved);
    const std::string path = PrefsEx::PathOf("Table");
    const std::string copy = PrefsEx::CopyPathOf("Table");
    EXPECT_EQ(Core::Decrypt(*Files::Read(path)), R"({"obj":{"x":1,"y":2,"z":3,"w":4}})");
    EXPECT_EQ(PrefsEx::GetObject("Table", Fallback), Saved);
    EXPECT_EQ(PrefsEx::GetObject("Missing", Fallback), Fallback);
    EXPECT_EQ(PrefsEx::GetUntypedJson("Table"), R"({"obj":{"x":1,"y":2,"z":3,"w":4}})");
    EXPECT_EQ(PrefsEx::GetUntypedJson("Missing"), std::nullopt);

    // Either file alone, damaged in any way, is made good by the other.
    const std::string good = *Files::Read(path);
    const std::string goodCopy = *Files::Read(copy);
    std::string flipped = goodCopy;
    flipped.back() ^= 1;
    // An empty file, a cut one, readable JSON that lacks fields, and a copy with one bit flipped.
    // The third shows that being readable is not enough for a file to be taken over the other.
    for (const std::string& damage :
         {std::string{}, good.substr(0, 20), Core::Encrypt(R"({"obj":{"x":7}})"), flipped}) {
        for (const std::string& damaged : {path, copy}) {
            Files::Write(path, good);
            Files::Write(copy, goodCopy);
            Files::Write(damaged, damage);
            EXPECT_EQ(PrefsEx::GetObject("Table", Fallback), Saved) << damaged << " holding " << damage.size();
        }
    }
    Files::Write(path, good);
    Files::Remove(copy);
    EXPECT_EQ(PrefsEx::GetObject("Table", Fallback), Saved) << "a record saved before copies were kept";

    Files::Write(copy, "damaged");
    for (const char* json : {"", R"({"obj":{"x":1)", "[1]", "{}", R"({"obj":{"x":"text"}})"}) {
        Files::Write(path, Core::Encrypt(json));
        EXPECT_EQ(PrefsEx::GetObject("Table", Fallback), Fallback) << json;
    }
}

TEST_F(Storage, AFailedSaveKeepsTheOldFile)
{
    PrefsEx::SetObject("Table", Saved);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 10 bytes makes the write fail as a full disk would. The hard limit stays as it
    // was, because an ordinary process could not raise it again.
    const rlimit fullDisk{10, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_FALSE(PrefsEx::SetObject("Table", Vector4Int{5}));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(TakeErrors(), testing::Contains(StartsWith("Can't save the file: ")));
    EXPECT_EQ(PrefsEx::GetObject("Table", Fallback), Saved);
    EXPECT_TRUE(PrefsEx::SetObject("Table", Vector4Int{5}));
    EXPECT_EQ(PrefsEx::GetObject("Table", Fallback), Vector4Int{5});
}

TEST_F(Storage, DeleteTakesTheFileFirstAndClearDataSparesThePreferences)
{
    PrefsEx::SetObject("Both", Saved);
    PrefsEx::SetInt("Both", 1);
    // One name can stand for both a file and a preference. The first call removes the file alone,
    // and only the second reaches the preference.
    PrefsEx::Delete("Both");
    EXPECT_EQ(PrefsEx::GetObject("Both", Fallback), Fallback);
    EXPECT_EQ(PrefsEx::GetInt("Both"), 1);
    PrefsEx::Delete("Both");
    EXPECT_EQ(PrefsEx::GetInt("Both"), 0);

    const std::string cached = Folders::Current().cache + "/folder/log.txt";
    Files::Write(cached, "text");
    PrefsEx::SetObject("Table", Saved);
    PrefsEx::SetInt("Kept", 1);
    Preferences::Save();
    PrefsEx::ClearData();
    EXPECT_FALSE(Files::Exists(cached) || Files::Exists(PrefsEx::PathOf("Table")));
    EXPECT_TRUE(Files::Exists(Folders::Current().preferencesFile));
}

TEST(SavedObjects, BelongToTheFoldersOfTheGameThatRunsNow)
{
    // It lasts as long as the process, and games may run one after another in it, as tests and tools do.
    static SavedObject<Vector4Int> object{"Storage.Object"};
    {
        const Driver first;
        *object = Saved;
        ASSERT_TRUE(object.Save());
        EXPECT_EQ(*object, Saved);
    }
    const Driver second;
    // Comes before any read in the second game, while the object still holds the first one's
    // value. It answers true though it writes no file; the read below then starts from the new
    // folders.
    EXPECT_TRUE(object.Save());
    EXPECT_FALSE(Files::Exists(PrefsEx::PathOf("Storage.Object"))) << "what another game holds is not saved here";
    EXPECT_EQ(*object, Vector4Int{}) << "what another game saved in its own folders";
    *object = Fallback;
    EXPECT_EQ(*object, Fallback);
}

TEST_F(Storage, TheDeviceIdsNeverReachTheLog)
{
    Write("Configs/Core.asset.yaml", "type: Core");
    EXPECT_THAT(Core::DeviceId(), testing::MatchesRegex("[0-9A-F]{32}"));
    Log::Error("{} {}", Core::DeviceId(), Core::BaseDeviceId());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::MatchesRegex("\\*+ \\*+")));
}

TEST_F(Storage, ScrambledNumbersReadZeroOnceEdited)
{
    for (const int value : {100, -7, INT32_MIN, INT32_MAX}) {
        Time::Advance(0.01);
        CryptoInt cell;
        cell.Encrypt(value);
        EXPECT_NE(cell.k, 0);
        cell = *FromJson<CryptoInt>(ToJson(cell));
        EXPECT_EQ(cell.Decrypt(), value);
        // One changed bit makes the number read zero, and not a slightly different number.
        cell.c ^= 1;
        EXPECT_EQ(cell.ToString(), "0");
    }
    EXPECT_EQ(FromJson<CryptoInt>(R"({"k":2147483647,"v":-7,"c":5})")->Decrypt(), 5);
    EXPECT_EQ(CryptoFloat{-1.5f}.ToString(), "-1.5");
}

TEST_F(Storage, SignedDataIsRefusedOnceEdited)
{
    const std::string json = JsonEx::ToSafeJson(Saved, true);
    const std::string edited = Text::Replace(json, ":4", ":5");
    EXPECT_EQ(JsonEx::FromSafeJson<Vector4Int>(json), Saved);
    EXPECT_EQ(JsonEx::FromSafeJson<Vector4Int>(edited), Vector4Int{});
    // Passing false skips the signature, so the edited 5 is read; with the check on, refused text
    // gives a blank value and no exception.
    EXPECT_EQ(JsonEx::FromSafeJson<Vector4Int>(edited, false).w, 5);
    EXPECT_THAT(JsonEx::ListFromJson<int>(JsonEx::ArrayToJson(std::array{1, 2})), ElementsAre(1, 2));

    const std::string block = CryptoService::EncryptWithMac("data", "key", "salt");
    EXPECT_EQ(CryptoService::DecryptWithMac(block, "key", "salt"), "data");
    for (const std::string& bad : {block + "x", block.substr(0, 31), std::string{}})
        EXPECT_EQ(CryptoService::DecryptWithMac(bad, "key", "salt"), std::nullopt);
}

struct CachingConfig final : StaticConfig<CachingConfig> {
    void OnInitialize() override { table = LoadData(Fallback), ++loads; }

    Vector4Int table;
    int loads = 0;
};

HALVIK_REGISTER(CachingConfig)

TEST_F(Storage, AConfigurationSeesOnlyTheCacheOfItsOwnVersion)
{
    const auto install = [&](int version) {
        Write("Configs/CachingConfig.asset.yaml", fmt::format("{{type: CachingConfig, version: {}}}", version));
        Resources::Clear();
    };
    EXPECT_THROW(CachingConfig::Instance(), std::runtime_error);

    install(3);
    CachingConfig::SaveData(Saved);
    // The key is the type's name followed by the version, which is why version 4 below does not
    // see these data.
    EXPECT_EQ(PrefsEx::GetString("CachingConfig3"), ToJson(Saved));
    EXPECT_EQ(CachingConfig::Instance().loads, 1);
    install(3);
    EXPECT_EQ(CachingConfig::Instance().table, Saved);
    install(4);
    EXPECT_EQ(CachingConfig::Instance().table, Fallback);

    // Five characters count as no data and give the fallback; the six further down are read as an
    // empty object and give blank fields.
    PrefsEx::SetString("CachingConfig4", "{   }");
    EXPECT_EQ(CachingConfig::LoadData(Fallback), Fallback);
    PrefsEx::SetString("CachingConfig4", "{    }");
    EXPECT_EQ(CachingConfig::LoadData(Fallback), Vector4Int{});
}

TEST_F(Storage, TheIndexFindsByFolderFirstIdAndTag)
{
    Write("Configs/ResourceFiles.asset.yaml", R"(type: ResourceFiles
files:
  - {path: Parts/b, dire: Parts/, ids: [20, 7], tags: [sport]}
  - {path: Parts/b, dire: Parts/, ids: [20], tags: [street]}
  - {path: Parts/a, dire: Parts/, ids: [3]}
  - {path: Parts/gone, dire: Parts/, ids: [4], tags: [sport]}
  - {path: PARTS/Deep/c, dire: PARTS/Deep/, tags: [sport]}
  - {path: PartsOld/d, dire: PartsOld/})");
    for (const char* file : {"Parts/a.txt", "Parts/b.txt", "PARTS/Deep/c.txt", "PartsOld/d.txt"})
        Write(file, "");
    Write("Parts/a.yaml", "anchor: center");
    const auto names = [](const std::vector<Shared<TextAsset>>& assets) {
        std::string joined;
        for (const auto& asset : assets)
            joined += asset->Name();
        return joined;
    };

    // With true, subfolders count and case does not, so PARTS/Deep joins in. b is listed twice but
    // returned once, gone has no file, and PartsOld only shares the beginning of the name.
    EXPECT_EQ(names(ResourceFiles::LoadAll<TextAsset>("Parts", true)), "cab");
    EXPECT_EQ(names(ResourceFiles::LoadAll<TextAsset>("Parts/", false)), "ab");
    EXPECT_EQ(names(ResourceFiles::LoadAll<TextAsset>("parts/", false)), "");
    // One matching tag is enough and extra spaces are ignored. b comes once for each tag, since
    // each stands in an entry of its own; c has a matching tag too but lies in a subfolder.
    EXPECT_EQ(names(ResourceFiles::LoadAll<TextAsset>("Parts", " sport  street ")), "bb");
    EXPECT_EQ(names(ResourceFiles::LoadAll<TextAsset>("Parts", "")), "");
    EXPECT_TRUE(ResourceFiles::Load<TextAsset>("Parts", 20));
    // Only the first id of an entry is searched, so 7, the second one, finds nothing.
    EXPECT_FALSE(ResourceFiles::Load<TextAsset>("Parts", 7));
    EXPECT_TRUE(ResourceFiles::Load<SceneObject>("Parts", 3));
}

TEST_F(Storage, ThePackagedConfigurationLoads)
{
    // The fixture points at its own folder, so this goes over to the packaged content before the
    // configuration and the index are read.
    Resources::SetFolder(Files::ContentFolder());
    Core::InitializeOnLoad();
    EXPECT_FALSE(ResourceFiles::LoadAll<TextAsset>("LocalKit", true).empty());
}

} // namespace
