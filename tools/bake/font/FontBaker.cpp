#include "bake/Baker.h"

#include <fmt/format.h>

namespace Bake {
namespace {

/// Ships fonts of the system under the game's own names, each with its licence.
void BakeFonts(Job& job)
{
    const DataNode recipe = job.Recipe();
    for (const DataNode& family : recipe.Items()) {
        job.Write(fmt::format("Licences/{}.txt", family.At("family").AsString()),
                  job.Read(family.At("licence").AsString()));
        for (const DataNode& file : family.At("fonts").Items())
            job.Write(job.Folder() + file.Key() + ".ttf", job.Read(file.AsString()));
    }
}

const Baker FontBaker{".font.yaml", BakeFonts};

} // namespace
} // namespace Bake
