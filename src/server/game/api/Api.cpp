/*
 * Finds the endpoint for a request, runs it under one lock and one transaction, and wraps the
 * result as JSON. A `Refusal` thrown on the way skips the commit and becomes a reply with its own
 * message.
 */
#include "server/game/api/Api.h"

#include "server/game/api/Endpoint.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

HttpReply JsonReply(std::string text)
{
    return {HttpReply::Ok, "application/json", std::move(text)};
}

std::string Envelope(const Refusal& refusal)
{
    return refusal.data.empty() ? fmt::format(R"({{"msg":"{}"}})", refusal.message)
                                : fmt::format(R"({{"msg":"{}","data":"{}"}})", refusal.message, refusal.data);
}

} // namespace

std::optional<HttpReply> Api::Answer(const HttpRequest& request, UnixSeconds now)
{
    using enum Endpoint::Method;
    // A request with a body counts as Post, one without as Get.
    const Endpoint* endpoint = Endpoint::Find(request.path, request.body ? Post : Get);
    if (!endpoint)
        return std::nullopt;
    try {
        // The data goes in unquoted, so an endpoint must return finished JSON.
        return JsonReply(fmt::format(R"({{"msg":"ok","data":{}}})", Run(*endpoint, request, now)));
    } catch (const Refusal& refusal) {
        // Refusals also carry the Ok status; callers tell them apart by "msg".
        return JsonReply(Envelope(refusal));
    }
}

std::string Api::Run(const Endpoint& endpoint, const HttpRequest& request, UnixSeconds now)
{
    const Params params{request.body.value_or("{}")};
    // Declared before the transaction, so the transaction ends before the lock is released.
    const std::scoped_lock lock{mutex};
    auto transaction = store.database.Begin();
    Call call{store, params, request.token, now, request.remoteAddress};
    if (endpoint.access == Endpoint::Access::Players)
        call.caller = Required(store.accounts.FindByToken(request.token), InvalidToken);
    std::string data = endpoint.Answer(call);
    transaction.commit();
    return data;
}

} // namespace GameServer
