#pragma once

#include "engine/assets/Resources.h"

/// A text file in each language.
struct LocalTextAsset {
    /// That of the current language.
    std::string Text() const;

    Shared<TextAsset> file_fa;
    Shared<TextAsset> file_en;
    HALVIK_RECORD(LocalTextAsset, file_fa, file_en)
};

/// The names of the bots, one a line. They are served a window at a time, so that no race has two of the same name.
struct PlayersName : LocalTextAsset {
    /// Where the next window begins. It is remembered across runs.
    static int Index();
    static void SetIndex(int value);

    /// Reads the names of the current language, shuffles them, and varies their case as real players would.
    void Load();
    std::string Next() const;
    const std::string& At(int index) const;

    std::vector<std::string> names;
    /// The size of a window.
    int range = 100;
    HALVIK_FIELDS(PlayersName, LocalTextAsset)
};
