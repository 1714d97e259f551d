/*
 * Forwards notification calls to one injected ILocalPush, which the class owns. Until a service is
 * injected, scheduling does nothing and the last user data is absent.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Halvik::Services {

class ILocalPush {
public:
    // Implementations are deleted through this base type, which needs the destructor to be
    // virtual.
    virtual ~ILocalPush() = default;
    virtual std::string LastNotificationUserdata() const = 0;
    virtual void Schedule(int delaySeconds, const std::string& title, const std::string& message,
                          const std::string& userdata, const std::string& largIcon) = 0;
};

/// A door for a platform that schedules notifications through a plug-in. The game's own go through MobileNotification.
class LocalPush {
public:
    // Replaces and destroys an earlier service; a null pointer switches forwarding off again.
    static void InjectService(std::unique_ptr<ILocalPush> instance) { localPush = std::move(instance); }

    static std::optional<std::string> LastNotificationUserdata()
    {
        // No value means that there is no service, which differs from a service that returns an
        // empty string.
        return localPush ? std::optional{localPush->LastNotificationUserdata()} : std::nullopt;
    }

    static void Schedule(int delaySeconds, const std::string& title, const std::string& message,
                         const std::string& userdata, const std::string& largIcon)
    {
        if (localPush)
            localPush->Schedule(delaySeconds, title, message, userdata, largIcon);
    }

private:
    static inline std::unique_ptr<ILocalPush> localPush;
};

} // namespace Halvik::Services
