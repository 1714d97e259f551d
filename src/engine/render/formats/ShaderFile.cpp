/*
 * Reads a shader's header comment as YAML into the queue, raster state, defaults and keywords,
 * then builds one source text with the includes spliced in. Append and Include call each other for
 * nested includes and share the list of paths, whose order gives each file its number. NameFiles
 * uses the same numbering backwards to turn a compiler's log into file names and lines.
 */
#include "engine/render/formats/ShaderFile.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// A variant is known by one bit for each.
constexpr std::size_t MostKeywords = 32;
/// Some drivers put the file's number into their messages and some do not, but all give the line. So the file is
/// encoded there, as so many lines times its number.
constexpr int LinesPerFile = 10000;

struct Header {
    DataNode queue;
    DataNode blend;
    DataNode cull;
    bool depthTest = true;
    bool depthWrite = true;
    DataNode properties;
    std::vector<std::string> keywords;
    HALVIK_RECORD(Header, queue, blend, cull, depthTest, depthWrite, properties, keywords)
};

/// The header spells the enumerators in lower case.
template <class Enum>
Enum ReadChoice(DataNode node, Enum fallback)
{
    if (const std::string& word = node.AsString(); !word.empty())
        node.Assign(DataNode::String(Text::ToUpper(word.substr(0, 1)) + word.substr(1)));
    return FromData<Enum>(node, fallback);
}

// A directive with no quote gives an empty path, not nullopt, so it is never copied into the
// source as an ordinary line.
std::optional<std::string> IncludedPath(std::string_view line)
{
    if (!Text::Trim(line).starts_with("#include"))
        return std::nullopt;
    const std::vector<std::string> pieces = Text::Split(line, '"');
    return pieces.size() > 1 ? pieces[1] : "";
}

} // namespace

int RenderQueue::Read(const DataNode& node)
{
    const std::string& word = node.AsString();
    if (word == "seeThrough")
        return SeeThrough;
    return word == "opaque" ? Opaque : word == "sky" ? Sky : word == "transparent" ? Transparent : node.AsInt();
}

ShaderFile::ShaderFile(const std::string& path, const std::string& content)
{
    // The header stays in the content given to Append, where it is a plain comment, so line
    // numbers still match the file.
    if (content.starts_with("/*"))
        ReadHeader(DataNode::ParseYaml(content.substr(2, content.find("*/") - 2), path + ".glsl"));
    Append(path, content);
}

std::string ShaderFile::NameFiles(std::string_view log) const
{
    std::vector<std::string> lines = Text::Split(log, '\n', Text::Empty::Drop);
    for (std::string& line : lines) {
        // A message begins "0:12(3):", "0(12) :" or "ERROR: 0:12:".
        const std::size_t start = line.find_first_of("123456789");
        const std::size_t end = line.find_first_not_of("0123456789", start);
        // A message with no such digit, or with nothing after its digits, gives 0 and is left as
        // it is.
        const int number = end == std::string::npos ? 0 : Text::Parse<int>(line.substr(start, end - start)).value_or(0);
        if (const std::size_t file = number / LinesPerFile; file >= 1 && file <= paths.size())
            line = fmt::format("{}.glsl:{}{}", paths[file - 1], number % LinesPerFile, line.substr(end));
    }
    return Text::Join(lines, "\n");
}

void ShaderFile::ReadHeader(const DataNode& header)
{
    const auto fields = FromData<Header>(header);
    if (!fields.queue.IsNull())
        queue = RenderQueue::Read(fields.queue);
    raster = {ReadChoice(fields.blend, Gl::Blend::None), ReadChoice(fields.cull, Gl::Cull::Back), fields.depthTest,
              fields.depthWrite};
    defaults.Read(fields.properties);
    if (fields.keywords.size() > MostKeywords)
        header.Fail("there are too many keywords");
    keywords.assign(fields.keywords.begin(), fields.keywords.end());
}

void ShaderFile::Append(const std::string& path, const std::string& content)
{
    // Entered before the lines are read, so that a file which includes itself, directly or through
    // others, is found by Include and not read again.
    paths.push_back(path);
    const auto firstLine = static_cast<int>(paths.size()) * LinesPerFile;
    source += fmt::format("#line {}\n", firstLine + 1);
    for (int number = 1; const std::string& line : Text::Split(content, '\n')) {
        if (const auto included = IncludedPath(line)) {
            Include(*included, fmt::format("{}.glsl:{}", path, number));
            source += fmt::format("#line {}\n", firstLine + number + 1);
        } else {
            source += line + '\n';
        }
        ++number;
    }
}

void ShaderFile::Include(const std::string& path, std::string_view includedAt)
{
    if (std::ranges::find(paths, path) != paths.end())
        return;
    const auto content = Resources::ReadFile(path + ".glsl");
    if (!content)
        throw DataError{fmt::format("{}: there is no '{}' to include", includedAt, path)};
    Append(path, *content);
}

} // namespace Engine
