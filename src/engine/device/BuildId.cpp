/*
 * Finds the build id in the running program's own ELF notes, as they lie in memory. BuildId has
 * dl_iterate_phdr call ReadProgram, which hands each note segment to FindBuildId until one yields
 * an id. The search runs on the first call, and its hex result is kept from then on.
 */
#include "engine/base/Digest.h"
#include "engine/device/Application.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <string_view>

inline namespace Engine {
namespace Application {
namespace {

// The length of a note's name counts its closing zero, so the zero is part of the comparison.
constexpr std::string_view GnuName{"GNU\0", 4};

std::size_t Aligned(std::size_t bytes)
{
    // Notes pad their name and descriptor to four bytes: 5 becomes 8, and 4 stays 4.
    return (bytes + 3) & ~std::size_t{3};
}

/// The descriptor of the GNU build-id note among a segment's notes, or nothing.
std::string FindBuildId(const char* notes, std::size_t length)
{
    std::size_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= length) {
        ElfW(Nhdr) header{};
        std::memcpy(&header, notes + at, sizeof header);
        const std::size_t name = at + sizeof header, descriptor = name + Aligned(header.n_namesz);
        // A note that claims more than the segment holds ends the search.
        if (descriptor + header.n_descsz > length)
            break;
        if (header.n_type == NT_GNU_BUILD_ID && std::string_view{notes + name, header.n_namesz} == GnuName)
            return {notes + descriptor, header.n_descsz};
        at = descriptor + Aligned(header.n_descsz);
    }
    return {};
}

/// The first object listed is the program itself.
int ReadProgram(dl_phdr_info* info, std::size_t /*size*/, void* found)
{
    for (int index = 0; index < info->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[index];
        if (segment.p_type != PT_NOTE)
            continue;
        // Segment addresses are relative to where the object was loaded.
        const auto* notes = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
        if (std::string id = FindBuildId(notes, segment.p_memsz); !id.empty()) {
            *static_cast<std::string*>(found) = Digest::ToHex(id);
            break;
        }
    }
    // Anything but zero stops the iteration, so shared libraries are not searched.
    return 1;
}

} // namespace

const std::string& BuildId()
{
    static const std::string id = [] {
        std::string found;
        dl_iterate_phdr(ReadProgram, &found);
        return found;
    }();
    return id;
}

} // namespace Application
} // namespace Engine
