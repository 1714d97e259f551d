#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

/// Collects the errors that are logged while it lives.
struct LoggedErrors {
    std::vector<std::string> lines;
    Log::Hook hook{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error)
            lines.push_back(entry.message);
    }};
};
