/*
 * Owns the program's one services object, and makes a DesktopServices on first use if none is
 * installed.
 */
#include "services/native/NativeServices.h"

#include "services/native/DesktopServices.h"

namespace Halvik::Services {
namespace {

std::unique_ptr<NativeServices> installed;

} // namespace

NativeServices& NativeServices::Get()
{
    if (!installed)
        installed = std::make_unique<DesktopServices>();
    return *installed;
}

void NativeServices::Install(std::unique_ptr<NativeServices> services)
{
    // Destroys the former object, so references taken from Get() must not outlive this call.
    installed = std::move(services);
}

} // namespace Halvik::Services
