#pragma once

#include "bake/Bitmap.h"
#include "engine/base/DataNode.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

class Workbench;

/// One source file being baked: everything a baker may read, and everywhere it may write.
///
/// A baker must be a pure function of what it reads through its job, because the job runs again only when one of those
/// inputs or the baker's code has changed. Input paths start at content/ (or are absolute, for a system file); output
/// paths start at the baked folder; both carry their extension. Every method may be called from any thread, and throws
/// on failure. An exception that leaves the baker fails the bake, and nothing of that job is written.
class Job {
public:
    Job(Workbench& bench, std::string source, std::string_view suffix);

    /// "Racers/100.car.yaml"
    const std::string& Source() const { return source; }
    /// The source without its suffix: "Racers/100".
    const std::string& Path() const { return path; }
    /// "Racers/", or empty at the top.
    std::string Folder() const;
    /// "100"
    std::string Name() const;

    /// Parses the source; call it once.
    DataNode Recipe() { return ReadData(source); }
    DataNode ReadData(const std::string& input);
    std::string Read(const std::string& input);
    bool Exists(const std::string& input);
    /// The sorted paths of the files in and below a folder of content/ that end in `suffix`.
    std::vector<std::string> List(const std::string& folder, const std::string& suffix);

    void Write(const std::string& output, std::string bytes);
    void Write(const std::string& output, const std::vector<uint8_t>& bytes);
    /// PNG or JPEG, by the extension of `output`.
    void WritePicture(const std::string& output, const Bitmap& picture);
    /// Rasterises an SVG document to PNG or JPEG, by the extension of `output`. Sizes are as for SvgToPng.
    void WriteSvg(const std::string& output, std::string_view svg, int width = 0, int height = 0);

private:
    Workbench& bench;
    std::string source;
    std::string path;
};

/// Calls `step` for 0 to count - 1 on as many cores as are free, and returns when all have ended. It may be nested.
/// Rethrows the first exception.
void ParallelFor(size_t count, const std::function<void(size_t)>& step);

} // namespace Bake
