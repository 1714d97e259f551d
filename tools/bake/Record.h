#pragma once

#include <map>
#include <set>
#include <string>

namespace Bake {

/// Something that a job looked at.
struct Input {
    enum class Kind : char { File = 'f', Listing = 'l' };

    auto operator<=>(const Input&) const = default;

    Kind kind = Kind::File;
    std::string path;
    /// Of the files that a listing names.
    std::string suffix;
};

/// What one run of a job read and wrote. The run holds for as long as its key and its inputs' digests do.
struct Record {
    /// A text that is not a whole record gives an empty one, which holds for nothing.
    static Record Parse(const std::string& text);
    std::string ToText() const;

    /// A digest of the baker's code and of the source's path and bytes.
    std::string key;
    std::map<Input, std::string> inputs;
    std::set<std::string> outputs;
};

} // namespace Bake
