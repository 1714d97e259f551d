#pragma once

#include "bake/Job.h"

#include <source_location>

namespace Bake {

/// Turns the sources that end in one suffix into resources. Define one as a constant beside its code:
///
///     const Baker CarBaker{".car.yaml", [](Job& job) { job.Write(job.Path() + ".glb", BuildCar(job.Recipe())); }};
///
/// A source goes to the baker with the longest matching suffix, and is copied when none claims it. Files and folders
/// whose names start with "_" are not sources: they are there for bakers to read.
class Baker {
public:
    using Function = void (*)(Job&);

    Baker(std::string_view suffix, Function bake, std::source_location where = std::source_location::current());
    Baker(const Baker&) = delete;
    Baker& operator=(const Baker&) = delete;

    static const Baker& For(std::string_view source);

    std::string_view Suffix() const { return suffix; }
    /// A digest of the code in the baker's folder, in the folders that it includes from, and in tools/bake itself.
    std::string_view CodeDigest() const;
    void Run(Job& job) const { bake(job); }

private:
    std::string_view suffix;
    Function bake;
    std::string folder;
};

} // namespace Bake
