// The preferences, with the configuration cached in them, and the remote values lie in the player's folders, where
// anything may have damaged them. Reading must fail cleanly or give values that are written and read back alike.
#include "../tools/driver/TemporaryFolder.h"
#include "Fuzzing.h"
#include "core/storage/PrefsEx.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

using Fuzzing::Require;

using namespace Halvik;

/// Any tree that the reader gives is written so that it reads back as the same tree.
void CheckTree(std::string_view json)
{
    std::string written;
    try {
        written = DataNode::ParseJson(json).ToJson();
    } catch (const DataError&) {
        return;
    }
    Require(DataNode::ParseJson(written).ToJson() == written);
}

/// What the preferences hold after a load, as they would be saved.
std::string LoadAndSave(const std::string& file, const std::string& bytes)
{
    Files::Write(file, bytes);
    Preferences::Open(file);
    // A change that is undone still makes the store write itself out.
    Preferences::SetInt("fuzz", 1);
    Preferences::Delete("fuzz");
    Preferences::Save();
    return Files::Read(file).value_or("");
}

void CheckPreferences(const std::string& folder, const std::string& bytes)
{
    const std::string file = folder + "/preferences.json";
    const std::string saved = LoadAndSave(file, bytes);
    Require(LoadAndSave(file, saved) == saved);
}

/// Stored strings are scrambled, and a damaged one reads as nothing or as some text, never as an error.
void CheckScrambled(const std::string& bytes)
{
    PrefsEx::DecryptString(bytes);
    Require(PrefsEx::DecryptString(PrefsEx::EncryptString(bytes)) == bytes);
    Require(std::ranges::all_of(PrefsEx::EncryptName(bytes), [](char c) { return std::isalnum(c) != 0; }));
}

} // namespace

/// Every save waits for the disk, which a folder in memory makes cheap.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::filesystem::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    constexpr Log::Level Never{static_cast<int>(Log::Level::Error) + 1};
    Log::SetPrintLevel(Never);
    const std::string bytes{data, data + size};

    // The input is a whole file, and also a patch of a sound one.
    std::string patched = R"({"ints":{"races":12},"floats":{"volume":0.75},"strings":{"name":")" +
                          PrefsEx::EncryptString("Sam") + R"("}})";
    if (size >= 2)
        patched.replace(data[0] % patched.size(), data[1] % 8, bytes.substr(2));

    for (const std::string& file : {bytes, patched}) {
        CheckTree(file);
        CheckPreferences(folder.Path(), file);
    }
    CheckScrambled(bytes);
    return 0;
}
