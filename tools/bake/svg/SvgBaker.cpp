#include "bake/Baker.h"

namespace Bake {
namespace {

const Baker SvgBaker{".svg", [](Job& job) { job.WriteSvg(job.Path() + ".png", job.Read(job.Source())); }};

/// A large picture with no transparency is far smaller as a JPEG file.
const Baker OpaqueSvgBaker{".opaque.svg", [](Job& job) { job.WriteSvg(job.Path() + ".jpg", job.Read(job.Source())); }};

} // namespace
} // namespace Bake
