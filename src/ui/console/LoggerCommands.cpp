// The console's own commands, declared in Logger.h.
#include "core/storage/PrefsEx.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "ui/console/ConsoleCommands.h"
#include "ui/console/Logger.h"

namespace Halvik::Console {

// Each of these lines registers its command during static initialisation. The first word is the
// space and the second the name, so this one is typed as "save log".
HALVIK_CONSOLE_COMMAND(Logger::SaveLog, "save", "log")
HALVIK_CONSOLE_COMMAND(Logger::ClearCache, "clear", "cache")
HALVIK_CONSOLE_COMMAND(Logger::ClearData, "clear", "data")
HALVIK_CONSOLE_COMMAND(Logger::PathData, "path", "data")
HALVIK_CONSOLE_COMMAND(Logger::PathCache, "path", "cache")

void Logger::SaveLog()
{
    // Without a console there is no list to save, and the command does nothing.
    if (instance)
        instance->Save();
}

void Logger::ClearCache()
{
    // This deletes the graphics settings of CameraFX as well, since they are kept in the
    // preferences.
    Preferences::DeleteAll();
    Log::Info("Cache Cleared");
}

void Logger::ClearData()
{
    ClearCache();
    PrefsEx::ClearData();
    Log::Info("Data Cleared");
}

void Logger::PathData()
{
    Log::Info(Folders::Current().data);
}

void Logger::PathCache()
{
    Log::Info(Folders::Current().cache);
}

void Logger::ShareText(std::string_view title, std::string_view message)
{
    // An empty title is left out together with its line break.
    Device::SetClipboard(title.empty() ? std::string{message} : fmt::format("{}\n{}", title, message));
}

} // namespace Halvik::Console
