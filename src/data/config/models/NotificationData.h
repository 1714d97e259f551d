#pragma once

#include "engine/base/Fields.h"

namespace Halvik {

/// One reminder that is scheduled when the game goes to the background: the UserData of MobileNotification.
struct NotificationData {
    // Keys of the text table.
    std::string titleId;
    std::string bodyId;
    /// In seconds.
    int delayTime = 0;
    HALVIK_RECORD(NotificationData, titleId, bodyId, delayTime)
};

} // namespace Halvik
