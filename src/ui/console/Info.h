#pragma once

#include "engine/canvas/Label.h"

namespace Halvik::Console {

/// The console's panel of version, device id and memory, refreshed twice a second while it shows.
class Info final : public Component {
public:
    /// From the default text to the one that is shown.
    using OnDisplayInfoEvent = std::function<std::string(const std::string&)>;

    /// Replaces the hook; an empty one removes it.
    static void SetOnDisplayInfo(OnDisplayInfoEvent hook) { OnDisplayInfo = std::move(hook); }
    /// In groups of four. It is the player's credential: for this panel only, and never for the log.
    static std::string DisplayDeviceID();
    static std::string GetSystemInfo();

private:
    void OnEnable() override { StartTask(Refresh()); }
    void OnDisable() override { StopAllTasks(); }
    Task Refresh();

    static inline OnDisplayInfoEvent OnDisplayInfo;

    Ref<Label> label;
    Ref<Label> systemInfo;
    HALVIK_FIELDS(Info, Component, label, systemInfo)
};

} // namespace Halvik::Console
