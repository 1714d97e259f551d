#include "driver/SimulatedNetwork.h"

#include "realtime/wire/Protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

using Halvik::Realtime::MessageType;

namespace {

constexpr size_t LoginSize = 37;
constexpr uint8_t Untouched = 0xEE;

/// As a real socket does, a datagram longer than the buffer is cut to it, and nothing past the buffer is written.
TEST(SimulatedNetwork, CutsADatagramToTheBuffer)
{
    SimulatedNetwork network;
    const std::unique_ptr<UdpSocket> socket = UdpSocket::Connect({});
    // Its sum is wrong, so the server refuses it in a datagram of a few bytes.
    std::vector<uint8_t> login(LoginSize, 0);
    login[0] = static_cast<uint8_t>(MessageType::Login);
    ASSERT_TRUE(socket->Send(login));

    std::vector<uint8_t> memory(8, Untouched);
    EXPECT_EQ(socket->Receive(std::span(memory).first(1)), 1u);
    EXPECT_EQ(memory[0], static_cast<uint8_t>(MessageType::Login));
    EXPECT_TRUE(std::ranges::all_of(memory | std::views::drop(1), [](uint8_t byte) { return byte == Untouched; }));
    EXPECT_EQ(socket->Receive(memory), std::nullopt);
}

} // namespace
