/*
 * Compiles a shader's source into variants, one for each pass and set of active keywords, when a
 * draw first asks for them. Variant gathers the keywords into bits, looks for a match among those
 * compiled and calls Compile if there is none. Global values and keywords lie in one table that
 * all shaders share, and an entry comes into being on first access, even by a read.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/render/frame/ShaderVariant.h"

#include <algorithm>
#include <deque>

inline namespace Engine {
namespace {

struct GlobalEntry {
    ShaderProperties::Value value;
    bool isKeywordOn = false;
};

int variantsCompiled = 0;

GlobalEntry& GlobalOf(ShaderName name)
{
    // Growing a deque moves nothing, so that a variant can hold on to the globals that its uniforms read. Each is
    // found again by way of a plain table of where it lies, as every draw asks for its shader's keywords.
    static std::deque<GlobalEntry> entries;
    static std::vector<GlobalEntry*> places;
    const auto index = static_cast<std::size_t>(name.index);
    // With 3 places, index 5 grows the table to 6 entries and adds the addresses of 3, 4 and 5.
    // The older addresses stay valid.
    if (index >= places.size()) {
        entries.resize(index + 1);
        for (std::size_t added = places.size(); added < entries.size(); ++added)
            places.push_back(&entries[added]);
    }
    return *places[index];
}

Shared<Shader> LoadShader(const std::string& path)
{
    const auto content = Resources::ReadFile(path + ".glsl");
    // Null when there is no content to read.
    return content ? std::make_shared<Shader>(ShaderFile{path, *content}) : nullptr;
}

HALVIK_RESOURCE_LOADER(Shader, LoadShader)

} // namespace

Shader::Shader(ShaderFile file) : file{std::move(file)} {}

Shader::~Shader() = default;

void Shader::SetGlobalVector(ShaderName name, Vec4 value)
{
    GlobalOf(name).value.vector = value;
}

void Shader::SetGlobalTexture(ShaderName name, Shared<Texture> value)
{
    GlobalOf(name).value.texture = std::move(value);
}

bool Shader::IsGlobalKeywordOn(ShaderName keyword)
{
    return GlobalOf(keyword).isKeywordOn;
}

void Shader::SetGlobalKeyword(ShaderName keyword, bool isOn)
{
    GlobalOf(keyword).isKeywordOn = isOn;
}

const ShaderProperties::Value& Shader::Global(ShaderName name)
{
    return GlobalOf(name).value;
}

int Shader::VariantsCompiled()
{
    return variantsCompiled;
}

ShaderVariant* Shader::Variant(int pass, std::span<const ShaderName> keywords) const
{
    std::uint32_t bits = 0;
    // A bit stands for the keyword's position in the file's list: the first and third give 1 + 4 =
    // 5. Keywords that the file does not list are ignored, so they cause no further variants.
    for (std::size_t index = 0; index < file.keywords.size(); ++index)
        if (const ShaderName keyword = file.keywords[index];
            IsGlobalKeywordOn(keyword) || std::ranges::find(keywords, keyword) != keywords.end())
            bits |= 1u << index;

    const auto found = std::ranges::find_if(
        variants, [&](const Compiled& compiled) { return compiled.pass == pass && compiled.keywordBits == bits; });
    // A failed compilation is stored as null, so the same combination is not tried and logged
    // again at each draw.
    if (found == variants.end())
        return variants.emplace_back(pass, bits, Compile(pass, bits)).variant.get();
    // A variant that is no longer on the device is built anew in its place; a null one is left
    // alone.
    if (found->variant && !found->variant->IsOnDevice())
        found->variant = Compile(pass, bits);
    return found->variant.get();
}

std::unique_ptr<ShaderVariant> Shader::Compile(int pass, std::uint32_t keywordBits) const
{
    // The macros go in front of the source, so that its conditions see them. Bits of 5 define the
    // first and third keywords.
    std::string macros = fmt::format("#define PASS {}\n", pass);
    for (std::size_t index = 0; index < file.keywords.size(); ++index)
        if (keywordBits >> index & 1)
            macros += fmt::format("#define {} 1\n", file.keywords[index].Spelling());

    // Counts attempts, so failures and rebuilds are included.
    ++variantsCompiled;
    try {
        return std::make_unique<ShaderVariant>(Gl::Program{macros + file.source}, file.defaults);
    } catch (const std::runtime_error& error) {
        Log::Error("{}.glsl does not compile with\n{}{}", Path(), macros, file.NameFiles(error.what()));
        return nullptr;
    }
}

} // namespace Engine
