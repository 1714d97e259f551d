#include "server/rooms/RoomServer.h"

#include "server/rooms/RoomService.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include <thread>

using asio::ip::udp;
using namespace std::chrono;

namespace {

constexpr seconds SweepPeriod{1};
/// Holds a burst from a few thousand clients while the thread waits for a core. The system may grant less.
constexpr int ReceiveQueueBytes = 4 << 20;

udp::socket Bind(asio::io_context& context, const std::string& host, uint16_t port)
{
    const auto found = udp::resolver(context).resolve(udp::v4(), host, std::to_string(port), udp::resolver::passive);
    udp::socket socket(context, found.begin()->endpoint());
    socket.set_option(udp::socket::receive_buffer_size(ReceiveQueueBytes));
    socket.non_blocking(true);
    return socket;
}

} // namespace

class RoomServer::Loop final : Rooms::Outbox {
public:
    Loop(const std::string& host, uint16_t port) : socket(Bind(context, host, port)) {}

    ~Loop() override
    {
        context.stop();
        if (thread.joinable())
            thread.join();
    }

    uint16_t Start()
    {
        const uint16_t boundPort = socket.local_endpoint().port();
        AwaitDatagram();
        AwaitSweep();
        thread = std::thread([this] { context.run(); });
        return boundPort;
    }

private:
    void AwaitDatagram()
    {
        socket.async_receive_from(asio::buffer(datagram), sender, [this](asio::error_code error, size_t size) {
            if (!error)
                service.Receive({sender.address().to_v4().to_uint(), sender.port()}, {datagram.data(), size}, Now());
            AwaitDatagram();
        });
    }

    void AwaitSweep()
    {
        timer.expires_after(SweepPeriod);
        timer.async_wait([this](asio::error_code) {
            service.DropSilentClients(Now());
            AwaitSweep();
        });
    }

    void Send(Rooms::Address to, std::span<const uint8_t> bytes) override
    {
        asio::error_code lost; // To the clients a refused send is one more lost datagram.
        socket.send_to(asio::buffer(bytes.data(), bytes.size()), {asio::ip::address_v4(to.host), to.port}, 0, lost);
    }

    /// Races run on this clock, so it starts at the Unix time but does not follow later corrections of it.
    milliseconds Now() const { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch() + toUnix); }

    const nanoseconds toUnix = system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch();
    asio::io_context context{1};
    udp::socket socket;
    asio::steady_timer timer{context};
    udp::endpoint sender;
    std::array<uint8_t, Halvik::Realtime::MaxDatagramSize> datagram{};
    Rooms::RoomService service{*this};
    std::thread thread;
};

RoomServer::RoomServer(const std::string& host, uint16_t port)
    : loop(std::make_unique<Loop>(host, port)), port(loop->Start())
{
}

RoomServer::~RoomServer() = default;
