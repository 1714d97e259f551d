// A saved file may hold anything. Reading it must give the default or a record that can be saved and read again, and
// the avatar's own reader must answer as the general one does.
#include "Fuzzing.h"
#include "core/storage/Core.h"
#include "core/storage/CryptoInt.h"
#include "data/account/AvatarFile.h"
#include "driver/TemporaryFolder.h"
#include "engine/device/Folders.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

using namespace Halvik;

struct Record {
    std::string name;
    float time = 0;
    std::vector<CryptoInt> cells;
    std::map<std::string, std::optional<bool>> flags;
    HALVIK_RECORD(Record, name, time, cells, flags)
};

/// Written plainly and to a new file, since waiting for the disk would take all of the run's time.
Record ReadBack(const std::string& json)
{
    PrefsEx::Delete("Record");
    std::ofstream{PrefsEx::PathOf("Record"), std::ios::binary} << Core::Encrypt(json);
    return PrefsEx::GetObject<Record>("Record");
}

std::string FileOf(const Record& record)
{
    return R"({"obj":)" + ToJson(record) + "}";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    Folders::Current().data = folder.Path();
    const std::string bytes{data, data + size};

    // The input is a whole file, and also a patch of good ones.
    const auto patch = [&](std::string good) {
        if (size >= 2)
            good.replace(data[0] % good.size(), data[1] % 8, bytes.substr(2));
        return good;
    };
    const std::string patchedRecord = patch(FileOf({"Sam", 1.5f, {{.k = 3, .v = 9, .c = 5}}, {{"seen", true}}}));
    const std::string patchedAvatar =
        patch(AvatarFile::Write({.width = 1, .height = 2, .bytes = {0, 9, 10, 99, 100, 255, 7, 8}}));

    for (const std::string& json : {bytes, patchedRecord, patchedAvatar}) {
        const Record record = ReadBack(json);
        for (const CryptoInt& cell : record.cells)
            if (cell.Decrypt() != 0 && cell.Decrypt() != cell.c)
                std::abort();
        if (FileOf(ReadBack(FileOf(record))) != FileOf(record))
            std::abort();

        const auto image = AvatarFile::Read(json);
        Fuzzing::Require(image == PrefsEx::ObjectFromJson<AvatarFile::ImageInfo>(json));
        Fuzzing::Require(!image || AvatarFile::Read(AvatarFile::Write(*image)) == image);
    }
    return 0;
}
