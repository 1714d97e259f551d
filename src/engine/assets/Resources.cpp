/*
 * Finds content by path and remembers it in one process-wide State. Load sends a type with a
 * registered loader to LoadFile and any other to LoadDataAsset, while LoadTemplate expands and
 * builds object trees. Data assets and templates enter their maps before they are read, which lets
 * them refer to each other in circles. Their failures are remembered as null until the entry is
 * dropped.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ContentReader.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateExpander.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>

inline namespace Engine {
namespace Resources {
namespace {

template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

// One registered loader, with what it has loaded so far by path.
struct FileType {
    Shared<Asset> (*load)(const std::string&);
    ByPath<Shared<Asset>> cache;
};

struct State {
    std::string folder = Files::ContentFolder();
    std::map<std::type_index, FileType> fileTypes;
    // These two also remember what is missing, as null.
    ByPath<Shared<Asset>> dataAssets;
    ByPath<Ref<SceneObject>> templates;
    TemplateExpander expander;
    int filesRead = 0;
    bool isValidating = false;
};

/// Made on first use, because loaders register during static initialisation, and never destroyed.
State& TheState()
{
    static State* state = new State;
    return *state;
}

Shared<Asset> LoadFile(FileType& type, const std::string& path)
{
    // Only successes are cached here, so a missing or malformed file is tried again at the next
    // request.
    if (const auto cached = type.cache.find(path); cached != type.cache.end())
        return cached->second;
    Shared<Asset> asset;
    try {
        asset = type.load(path);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", path, error.what());
    }
    if (asset) {
        // The name is what follows the last '/' or '#': "Icons/Set#coin" gives "coin", and a path
        // with neither is its own name.
        asset->SetName(path.substr(path.find_last_of("/#") + 1));
        type.cache.emplace(path, asset);
    }
    return asset;
}

/// The cache holds the asset before its fields are read, so that assets may refer to each other.
Shared<Asset> LoadDataAsset(const std::string& path)
{
    // A new entry starts as null. The map keeps its entries in place while nested loads add
    // others, so `entry` stays valid throughout the read.
    const auto [entry, isNew] = TheState().dataAssets.try_emplace(path);
    const std::string file = path + ".asset.yaml";
    const auto text = isNew ? ReadFile(file) : std::nullopt;
    if (!text)
        return entry->second;

    const bool isRead = RunLogged([&] {
        const DataNode node = DataNode::ParseYaml(*text, file);
        entry->second = ContentReader::CreateAsset(node, typeid(Asset));
        entry->second->SetName(path.substr(path.rfind('/') + 1));
        ContentReader{}.ReadAsset(*entry->second, node);
    });
    // A failed read puts null back, so later requests get null without reading the file again.
    return isRead ? entry->second : entry->second = nullptr;
}

Shared<TextAsset> LoadText(const std::string& path)
{
    // With both files present, ".txt" wins.
    for (const char* extension : {".txt", ".json"}) {
        if (auto text = ReadFile(path + extension)) {
            auto asset = std::make_shared<TextAsset>();
            asset->text = std::move(*text);
            return asset;
        }
    }
    return nullptr;
}

HALVIK_RESOURCE_LOADER(TextAsset, LoadText)

} // namespace

const std::string& Folder()
{
    return TheState().folder;
}

void SetFolder(std::string folder)
{
    // The caches are keyed by path without the folder, so entries from the old folder would
    // otherwise answer for the new one.
    Clear();
    TheState().folder = std::move(folder);
}

std::optional<std::string> ReadFile(std::string_view file)
{
    // Refuses any path with two dots in a row, even inside a file name.
    if (Text::Contains(file, ".."))
        return std::nullopt;
    auto bytes = Files::Read(fmt::format("{}/{}", Folder(), file));
    // Adds 1 for a successful read and 0 for a failed one.
    TheState().filesRead += bytes.has_value();
    return bytes;
}

int FilesRead()
{
    return TheState().filesRead;
}

std::string ContentStamp()
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> files;
    // Lexically: resolving each path against the file system would cost a look-up of every folder above each file.
    const fs::path folder{Folder()};
    for (fs::recursive_directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error))
            files.push_back(fmt::format("{} {} {}\n", entry->path().lexically_relative(folder).string(),
                                        entry->file_size(error),
                                        entry->last_write_time(error).time_since_epoch().count()));
    // Directories are listed in no specified order; sorting makes the digest depend on the files
    // alone.
    std::ranges::sort(files);
    std::string listing;
    for (const std::string& file : files)
        listing += file;
    return Digest::ToHex(Digest::Sha256(listing));
}

Shared<Asset> Load(std::string_view path, const std::type_info& type)
{
    // The type only picks the loader. A data asset's class comes from its own file, so a caller
    // that needs a certain class must cast, as the typed overload does.
    const auto fileType = TheState().fileTypes.find(type);
    if (fileType != TheState().fileTypes.end())
        return LoadFile(fileType->second, std::string{path});
    return LoadDataAsset(std::string{path});
}

SceneObject* LoadTemplate(std::string_view path)
{
    const auto [entry, isNew] = TheState().templates.try_emplace(std::string{path});
    if (!isNew)
        return entry->second;

    const bool isBuilt = RunLogged([&] {
        // Build fills the entry itself as soon as the root exists, so a template that refers back
        // to this one during the build gets the unfinished root.
        if (const auto node = TheState().expander.Expand(entry->first))
            TemplateBuilder{}.Build(*node, std::string{path.substr(path.rfind('/') + 1)}, entry->second);
    });
    // An error halfway leaves a partly built tree, which must not be handed out as a template.
    if (!isBuilt && entry->second)
        DestroyImmediately(*entry->second);
    return entry->second;
}

void ForgetTemplate(std::string_view path)
{
    const auto entry = TheState().templates.find(path);
    if (entry == TheState().templates.end())
        return;
    // The entry goes before the objects do, so a request made during their destruction cannot find
    // the dying root.
    const Ref<SceneObject> root = entry->second;
    TheState().templates.erase(entry);
    if (root)
        DestroyImmediately(*root);
}

void ReleaseUnused()
{
    // A count of 1 means that the cache is the sole owner.
    for (auto& [id, type] : TheState().fileTypes)
        std::erase_if(type.cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Clear()
{
    State& state = TheState();
    // The map is emptied first and its old content walked apart, so destruction that reaches back
    // into Resources cannot disturb the loop.
    for (const auto& [path, root] : std::exchange(state.templates, {}))
        if (root)
            DestroyImmediately(*root);
    state.dataAssets.clear();
    // The expander keeps parsed templates of its own, which would otherwise outlive the content
    // they came from.
    state.expander = {};
    // The loaders stay registered, since they are added only during static initialisation.
    for (auto& [id, type] : state.fileTypes)
        type.cache.clear();
}

void EnableValidation()
{
    TheState().isValidating = true;
}

bool IsValidating()
{
    return TheState().isValidating;
}

bool AddLoader(const std::type_info& type, Shared<Asset> (*load)(const std::string&))
{
    // The first loader of a type stays; a second registration changes nothing and returns false.
    return TheState().fileTypes.emplace(type, FileType{load}).second;
}

} // namespace Resources
} // namespace Engine
