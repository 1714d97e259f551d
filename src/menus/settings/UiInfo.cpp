/*
 * Rewrites one label every second in an endless loop, so a changed user name appears by itself.
 */
#include "menus/settings/UiInfo.h"

#include "BuildSettings.h"
#include "data/account/Account.h"
#include "race/network/PlayNetwork.h"

HALVIK_REGISTER(UiInfo)

Task UiInfo::Start()
{
    for (;;) {
        label->text = fmt::format("v:{} s:{} u:{}", BuildSettings::Version, PlayNetwork::version, Account::Username());
        co_await RealSeconds(1);
    }
}
