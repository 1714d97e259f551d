/*
 * Reads the folders and an optional filter from the command line, runs the oven once and turns the
 * outcome into the exit code.
 */
#include "bake/Oven.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    Bake::Oven::Folders folders{.content = CONTENT_SOURCE, .output = CONTENT_OUTPUT, .records = BAKE_RECORDS};
    std::string filter;

    CLI::App app("Bakes the text sources of Outpace into the files that the game loads.");
    app.add_option("filter", filter, "Bake only the sources whose path contains this");
    app.add_option("--content", folders.content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", folders.output, "The folder of baked files");
    app.add_option("--records", folders.records, "Where to note what has been baked into that folder");
    app.add_option("--cache", folders.cache, "A folder of results that several checkouts can share")
        ->envname("OUTPACE_BAKE_CACHE");
    // Returns from main by itself on --help or a wrong option.
    CLI11_PARSE(app, argc, argv);

    try {
        // Run has already printed the errors of single jobs; the catch is for what stops the whole
        // bake, such as an index that cannot be written.
        return Bake::Oven(folders).Run(filter) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
