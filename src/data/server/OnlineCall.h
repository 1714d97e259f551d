#pragma once

#include "data/server/Online.h"

// What the operations of Online.h are made of.
namespace Halvik::Online {

struct Call {
    static constexpr int NoTimeout = 0;

    /// Below OnlineDomain.
    std::string path;
    /// JSON, which makes the call a POST.
    std::optional<std::string> body;
    /// Seconds for each attempt.
    int timeout = 15;
    int efforts = 5;
    bool hasCredentials = false;
};

/// Hands over the "data" of the reply's envelope, also that of a refusal. It is null when there is none.
void Send(Call call, Callback<DataNode> callback);

/// For a call that is made for its answer: "ok" without a T is a failure.
template <class T>
void DownloadData(Call call, Callback<T> callback)
{
    Send(std::move(call), [callback = std::move(callback)](bool ok, const DataNode& node) {
        const std::optional<T> data = TryFromData<T>(node);
        if (callback)
            callback(ok && data, data.value_or(T{}));
    });
}

/// For a call that is made for its effect.
void Post(Call call, Outcome callback);

} // namespace Halvik::Online
