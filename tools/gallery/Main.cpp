// Renders the game's screens, cars and maps to PNG files, to be looked at.

#include "driver/ChildProcess.h"
#include "engine/base/Text.h"
#include "gallery/Gallery.h"

#include <CLI/CLI.hpp>

namespace {

/// Any error in the log fails the exhibit.
bool Show(const Gallery::Exhibit& exhibit, const Gallery& gallery)
{
    // The lambda runs in the child, so what an exhibit changes in the game's globals does not
    // reach the next one. The parent learns no more than Succeeded().
    const bool succeeded =
        ChildProcess{[&] {
            bool isClean = true;
            // Declared after isClean, which it captures by reference, so it is destroyed first. It
            // has to be in place before show runs, or early errors would go uncounted.
            const Log::Hook hook{[&](const Log::Entry& entry) { isClean &= entry.level != Log::Level::Error; }};
            exhibit.show(gallery);
            return isClean;
        }}.Succeeded();
    if (!succeeded)
        Log::Error("the exhibit {} failed", exhibit.name);
    return succeeded;
}

} // namespace

int main(int count, char** arguments)
{
    std::vector<std::string> filters{""};
    std::string folder = "build/gallery";
    std::vector<int> size{Gallery::DefaultSize.x, Gallery::DefaultSize.y};
    std::string language = "both";
    // Left unset unless given, so that an exhibit can tell "not asked for" from id 0.
    std::optional<int> car, map;
    CLI::App commandLine{"Renders the game's screens, cars and maps to PNG files."};
    commandLine.add_option("names", filters, "Only the exhibits whose names contain one of these");
    commandLine.add_option("--out", folder, "The folder for the pictures")->capture_default_str();
    // "1920x1080" is split at the x into 1920 and 1080, and each must lie in the range. Exactly
    // two values are accepted, which the reads of size[0] and size[1] below rely on.
    commandLine.add_option("--size", size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(320, 8192));
    commandLine.add_option("--language", language)->check(CLI::IsMember({"en", "fa", "both"}))->capture_default_str();
    commandLine.add_option("--car", car, "The id of the car that the player owns and drives, in screens and races");
    commandLine.add_option("--map", map, "The id of the one map to show where maps are shown")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(commandLine, count, arguments);

    int failures = 0;
    for (const Gallery::Exhibit& exhibit : Gallery::Exhibits()) {
        if (std::ranges::none_of(filters, [&](const std::string& part) { return Text::Contains(exhibit.name, part); }))
            continue;
        const Gallery english{exhibit.name, folder, {size[0], size[1]}, false, car, map};
        if (language != "fa")
            failures += !Show(exhibit, english);
        // With "fa", an exhibit that is not localised is not run at all.
        if (language != "en" && exhibit.isLocalised) {
            Gallery persian = english;
            persian.isPersian = true;
            failures += !Show(exhibit, persian);
        }
    }
    // The count itself is not returned: where exit statuses keep 8 bits, 256 failures would read
    // as success.
    return failures == 0 ? 0 : 1;
}
