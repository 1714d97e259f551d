#include "realtime/transport/Socket.h"

#include "engine/base/Log.h"

namespace Halvik::Realtime::Internal {

bool Socket::Open(const UdpEndpoint& endpoint)
{
    if (!IsOpen())
        udpClient = UdpSocket::Connect(endpoint);
    return IsOpen();
}

bool Socket::Send(std::span<const uint8_t> datagram)
{
    if (IsOpen() && !datagram.empty())
        return udpClient->Send(datagram);
    Log::Error("[Network] [Socket] Send failed! udpClient:{0} buffer.Length:{1} size:{1}", IsOpen() ? "UdpSocket" : "",
               datagram.size());
    return false;
}

size_t Socket::Receive(std::span<uint8_t> buffer)
{
    if (!IsOpen())
        return 0;
    while (const auto size = udpClient->Receive(buffer))
        if (*size > 0)
            return *size;
    return 0;
}

} // namespace Halvik::Realtime::Internal
