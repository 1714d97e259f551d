/*
 * Gives a baker its view of one source: names cut from the source path, and reads and writes
 * passed on to the Workbench, which records them. Pictures are encoded here, by the extension of
 * the output, before they reach Write. A missing input becomes an exception in Read but a plain
 * answer in Exists.
 */
#include "bake/Job.h"

#include "bake/Workbench.h"

#include <stdexcept>

namespace Bake {
namespace {

constexpr int JpegQuality = 92;

bool IsJpeg(const std::string& output)
{
    return output.ends_with(".jpg");
}

} // namespace

// The path is cut from the member, because the parameter of the same name has been moved from by
// then. This relies on `source` being declared before `path`.
Job::Job(Workbench& bench, std::string source, std::string_view suffix)
    : bench(bench), source(std::move(source)), path(this->source.substr(0, this->source.size() - suffix.size()))
{
}

std::string Job::Folder() const
{
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so a source at the top has an
    // empty folder.
    return path.substr(0, path.rfind('/') + 1);
}

std::string Job::Name() const
{
    return path.substr(path.rfind('/') + 1);
}

DataNode Job::ReadData(const std::string& input)
{
    return DataNode::ParseYaml(Read(input), "content/" + input);
}

std::string Job::Read(const std::string& input)
{
    std::optional<std::string> bytes = bench.Read(input);
    if (!bytes)
        throw std::runtime_error("cannot read " + bench.Locate(input));
    return std::move(*bytes);
}

bool Job::Exists(const std::string& input)
{
    // Going through the bench makes the answer an input of the record, so the job runs again when
    // the file appears, changes or goes.
    return bench.Read(input).has_value();
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& suffix)
{
    return bench.List(folder, suffix);
}

void Job::Write(const std::string& output, std::string bytes)
{
    bench.Write(output, std::move(bytes));
}

void Job::Write(const std::string& output, const std::vector<uint8_t>& bytes)
{
    Write(output, std::string(bytes.begin(), bytes.end()));
}

void Job::WritePicture(const std::string& output, const Bitmap& picture)
{
    Write(output, IsJpeg(output) ? EncodeJpeg(picture, JpegQuality) : EncodePng(picture));
}

void Job::WriteSvg(const std::string& output, std::string_view svg, int width, int height)
{
    // The converter gives PNG, so only JPEG has to be decoded and encoded again.
    if (IsJpeg(output))
        WritePicture(output, RasteriseSvg(svg, width, height));
    else
        Write(output, SvgToPng(svg, width, height));
}

} // namespace Bake
