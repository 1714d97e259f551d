/*
 * Checks how the static LocalPush calls reach an ILocalPush implementation: with none given, a
 * schedule vanishes and no userdata is reported, and later the one injected last gets the calls.
 * The recorder is handed over by unique_ptr, so it writes into a vector that the test owns and can
 * still read.
 */
#include "services/notifications/LocalPush.h"

#include <gtest/gtest.h>

namespace {

using Halvik::Services::ILocalPush;
using Halvik::Services::LocalPush;

struct RecordingPush final : ILocalPush {
    explicit RecordingPush(std::string userdata, std::vector<std::string>& sent)
        : userdata{std::move(userdata)}, sent{sent}
    {
    }

    std::string LastNotificationUserdata() const override { return userdata; }
    void Schedule(int delaySeconds, const std::string& title, const std::string&, const std::string&,
                  const std::string&) override
    {
        sent.push_back(userdata + ": " + title + " in " + std::to_string(delaySeconds));
    }

    std::string userdata;
    std::vector<std::string>& sent;
};

TEST(LocalPush, DoesNothingUntilAnImplementationIsGivenAndThenTheLatestOne)
{
    std::vector<std::string> sent;
    // Holds only while nothing is injected, since the service is static and not tied to one test.
    EXPECT_EQ(LocalPush::LastNotificationUserdata(), std::nullopt);
    LocalPush::Schedule(60, "Fuel", "Full", "{}", "icon");

    LocalPush::InjectService(std::make_unique<RecordingPush>("first", sent));
    LocalPush::InjectService(std::make_unique<RecordingPush>("second", sent));
    LocalPush::Schedule(60, "Fuel", "Full", "{}", "icon");
    EXPECT_EQ(LocalPush::LastNotificationUserdata(), "second");
    // The exact list shows that "first" got nothing, and neither did the schedule made before any
    // injection.
    EXPECT_EQ(sent, std::vector<std::string>{"second: Fuel in 60"});
}

} // namespace
