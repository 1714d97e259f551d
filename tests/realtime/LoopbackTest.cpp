/*
 * Exchanges datagrams between client and server over real loopback sockets and in real time, so
 * ports and sleeps matter here.
 */
#include "realtime/transport/Messenger.h"
#include "server/rooms/RoomServer.h"

#include <gtest/gtest.h>

#include <system_error>
#include <thread>

using namespace Halvik::Realtime;

namespace {

TEST(UdpEndpoint, ReadsOnlyADottedAddressAndAPort)
{
    EXPECT_EQ(UdpEndpoint::Parse("192.0.2.7:4000")->ToString(), "192.0.2.7:4000");
    for (const char* text :
         {"", "192.0.2.7", "192.0.2.7:", "192.0.2.7:0", "192.0.2.7:65536", "192.0.2.7:40x", "host:4000"})
        EXPECT_FALSE(UdpEndpoint::Parse(text)) << text;
}

TEST(RoomServer, ServesAClientThatCameBeforeIt)
{
    // Port 0 lets the system choose a free port. The server is then destroyed, so the client
    // starts out talking to a port where nobody listens.
    auto server = std::make_unique<RoomServer>("127.0.0.1", 0);
    const uint16_t port = server->Port();
    EXPECT_THROW(RoomServer("127.0.0.1", port), std::system_error);
    server.reset();

    Internal::Messenger client;
    int echo = 0;
    ASSERT_TRUE(client.TryStart(DeviceId{}, *UdpEndpoint::Parse("127.0.0.1:" + std::to_string(port)),
                                [&](Error, int8_t, BufferReader& reader, uint8_t) { echo = reader.ReadInt(); }));
    // Longer than the loop's 3000 * 10 ms = 30 seconds, so the login keeps being tried until the
    // server appears.
    client.requestTimeout = 60;
    client.Login([&](Error) {
        client.CreateRoom(2, 10, RoomPropertyBytes{}, {}, [&](Error, int16_t, int8_t index, const auto&) {
            // Addressed to the client's own index, so the message returns through the server.
            client.SendReliable(index, BufferWriter(4).AppendInt(1234));
        });
    });

    server = std::make_unique<RoomServer>("127.0.0.1", port);
    for (int frame = 0; frame < 3000 && echo == 0; ++frame) {
        client.Update(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(echo, 1234);
}

} // namespace
