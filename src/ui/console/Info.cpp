/*
 * Builds the version text and the memory text in an endless loop, which runs as a task from
 * OnEnable until OnDisable stops it. A hook, if one is set, may replace the first text before it
 * is shown.
 */
#include "ui/console/Info.h"

#include "BuildSettings.h"
#include "core/storage/Core.h"
#include "engine/device/Device.h"

#include <malloc.h>

namespace Halvik::Console {

HALVIK_REGISTER(Info)

std::string Info::DisplayDeviceID()
{
    constexpr std::size_t GroupSize = 4;
    const std::string& id = Core::DeviceId();
    std::vector<std::string> groups;
    // The last group may be shorter: ten characters split into 4, 4 and 2.
    for (std::size_t start = 0; start < id.size(); start += GroupSize)
        groups.push_back(id.substr(start, GroupSize));
    return Text::Join(groups, " ");
}

/// OpenGL ES does not tell how much memory the graphics device has, which therefore reads 0.
std::string Info::GetSystemInfo()
{
    constexpr std::size_t Megabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are counted in hblkhd and not in arena or uordblks, so
    // it is added to both totals.
    return fmt::format("GPU Memory: 0 - System Memory: {}\nTotalAllocatedMemory: {}\nTotalReservedMemory: {}\n"
                       "TotalUnusedReservedMemory:{}",
                       Device::SystemMemoryMegabytes(), (heap.uordblks + heap.hblkhd) / Megabyte,
                       (heap.arena + heap.hblkhd) / Megabyte, heap.fordblks / Megabyte);
}

Task Info::Refresh()
{
    constexpr float Interval = 0.5f;
    for (;;) {
        const std::string text = fmt::format("Ver: {}\nId: {}", BuildSettings::Version, DisplayDeviceID());
        label->text = OnDisplayInfo ? OnDisplayInfo(text) : text;
        systemInfo->text = GetSystemInfo();
        co_await Seconds(Interval);
    }
}

} // namespace Halvik::Console
