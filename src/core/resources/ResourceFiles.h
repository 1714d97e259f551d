#pragma once

#include "core/resources/StaticConfig.h"

#include <algorithm>

namespace Halvik {

/// The index of the packaged resources, which the bake writes: finds them by folder, id and tag.
///
/// A folder may be given without its last "/". Alone it must match exactly; with sub-folders, letter case is ignored.
/// Lists are ordered by id, and by the order of the index among equal ids.
class ResourceFiles final : public StaticConfig<ResourceFiles> {
public:
    struct File {
        /// The first of the ids, or −1.
        int Id() const { return ids.empty() ? -1 : ids.front(); }

        std::string path;
        std::string dire;
        std::string name;
        std::vector<std::string> tags;
        std::vector<int> ids;
        HALVIK_RECORD(File, path, dire, name, tags, ids)
    };

    using Match = std::function<bool(const File&)>;

    /// What loading a T gives: a shared asset, or the root of a template or a component on it.
    template <class T>
    using Loaded = std::conditional_t<std::derived_from<T, Asset>, Shared<T>, T*>;

    /// The first fitting entry of the index, or null.
    static const File* Find(std::string_view dire, bool subfolders, const Match& match);
    static std::vector<File> FindAll(std::string_view dire, bool subfolders, const Match& match = {});

    /// Null when no file directly in the folder has that id, or it is not a T.
    template <class T>
    static Loaded<T> Load(std::string_view dire, int id)
    {
        const File* file = Find(dire, false, [id](const File& entry) { return entry.Id() == id; });
        return file ? Load<T>(*file) : nullptr;
    }

    template <class T>
    static Loaded<T> Load(const File& file)
    {
        if constexpr (std::derived_from<T, Asset>)
            return Resources::Load<T>(file.path);
        else if constexpr (std::same_as<T, SceneObject>)
            return Resources::LoadTemplate(file.path);
        else
            return Resources::LoadTemplate<T>(file.path);
    }

    /// Every T of the folder, each once. The flag is exactly a bool, so that a literal text picks the form below.
    template <class T>
    static std::vector<Loaded<T>> LoadAll(std::string_view dire, std::same_as<bool> auto subfolders)
    {
        std::vector<Loaded<T>> resources;
        for (const File& file : FindAll(dire, subfolders))
            if (auto resource = Load<T>(file); resource && std::ranges::count(resources, resource) == 0)
                resources.push_back(std::move(resource));
        return resources;
    }

    /// Every T directly in the folder that has one of the blank-separated tags.
    template <class T>
    static std::vector<Loaded<T>> LoadAll(std::string_view dire, std::string_view includes)
    {
        std::vector<Loaded<T>> resources;
        for (const File& file : FindAll(dire, false, HasAnyTag(includes)))
            if (auto resource = Load<T>(file))
                resources.push_back(std::move(resource));
        return resources;
    }

private:
    static Match HasAnyTag(std::string_view includes);
    void OnInitialize() override {}

    /// Records how the index was made.
    bool justFilesWithId = true;
    std::vector<File> files;
    HALVIK_FIELDS(ResourceFiles, StaticConfig, justFilesWithId, files)
};

} // namespace Halvik
