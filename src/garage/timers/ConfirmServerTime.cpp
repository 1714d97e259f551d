/*
 * Refreshes the server's time behind the loading popup and passes the outcome to one of two
 * callbacks. A failure goes through ReportFailure, which first has the player close a message. The
 * owner is kept as an id and checked again before either callback, since it may go while the
 * answer or the message is pending.
 */
#include "garage/timers/ConfirmServerTime.h"

#include "core/screens/GameManager.h"
#include "garage/timers/TimerManager.h"
#include "ui/popups/Popup_Confirm.h"
#include "ui/popups/Popup_Loading.h"

namespace {

constexpr int ServerUnreachableMessage = 111060;

void ReportFailure(ObjectId owner, const Action& afterwards)
{
    Base::gameManager()->OpenPopup<Popup_Confirm>()->Setup(ServerUnreachableMessage, false, true, [=](bool) {
        // afterFailure is empty by default, so there may be nothing to run. The player's answer
        // makes no difference.
        if (afterwards && owner.IsAlive())
            afterwards();
    });
}

} // namespace

void ConfirmServerTime(const Object& owner, Action onConfirmed, Action afterFailure)
{
    Popup_Loading::Display();
    TimerManager::UpdateTimeFromServer([owner = owner.InstanceId(), onConfirmed = std::move(onConfirmed),
                                        afterFailure = std::move(afterFailure)](bool success) {
        // Must come before the check of the owner, or the overlay would stay up when the owner has
        // gone.
        Popup_Loading::Hide();
        if (!owner.IsAlive())
            return;
        if (success)
            onConfirmed();
        else
            ReportFailure(owner, afterFailure);
    });
}
