#pragma once

#include "engine/base/Types.h"

/// A set of lines that are said in rotation. The asset is empty: its name selects the lines in the text table.
class StoryDialogPack final : public Asset {
public:
    /// The next line. The position is remembered across runs.
    std::string GetNewOne() const;
    std::string Key(int index) const;
};
