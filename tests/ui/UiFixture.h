#pragma once

#include "core/CoreFixture.h"

/// The headless engine with the packaged fonts and shaders, for tests of the toolkit.
class UiFixture : public CoreFixture {
protected:
    UiFixture()
    {
        for (const std::string shared : {"/Fonts", "/Halvik", "/Shaders"})
            std::filesystem::create_directory_symlink(Files::ContentFolder() + shared, Resources::Folder() + shared);
    }

    /// The first T of a new object or of its descendants.
    template <class T>
    T& Make(std::string_view yaml)
    {
        return *Ref{Spawn(yaml).GetComponentInChildren<T>(Search::IncludeInactive)};
    }

    template <class T>
    static T& Part(SceneObject& root, std::string_view path)
    {
        return *Ref{Ref{root.Find(path)} -> GetComponent<T>()};
    }
};
