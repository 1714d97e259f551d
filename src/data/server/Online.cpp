/*
 * Carries each call to the game server and opens the envelope of its reply. Send adds the domain
 * and the token header and hands the request to Http; Unwrap then turns the reply into a success
 * flag and a data node, which DownloadData or Post passes on. Login and account transfer replace
 * the header that later calls copy. The domain has to be set before the first call and the token
 * before those that need an account. All this state is global to the process and has no lock.
 */
#include "data/server/Online.h"

#include "BuildSettings.h"
#include "core/helpers/CoreEx.h"
#include "core/storage/Core.h"
#include "data/server/OnlineCall.h"

namespace Halvik::Online {
namespace {

// The envelope around each reply: msg is "ok" or the reason of a refusal, and data is the payload
// of either.
struct Response {
    std::string msg;
    DataNode data;
    HALVIK_RECORD(Response, msg, data)
};

struct LoginData {
    std::string game_id;
    std::string client_id;
    std::string device_id;
    HALVIK_RECORD(LoginData, game_id, client_id, device_id)
};

struct TransferData {
    std::string username;
    std::string password;
    HALVIK_RECORD(TransferData, username, password)
};

// Seconds for each attempt, in place of the usual 15.
constexpr int TimeTimeout = 7;

std::string domain;
// Written on failure and not cleared by a success, so it means something only after a call that
// failed.
std::string lastError;
bool isStopped = false;
/// Copied into each request, so that a repeated attempt still speaks for the account that made it.
WebHeaders header;

// No text means that Http gave up, and a text that is no envelope fails too; both hand over a null
// node. The callback is not checked for being empty, because DownloadData and Post wrap the
// caller's own in a lambda that checks it.
void Unwrap(Http::Status status, const Http::Reply& text, const Callback<DataNode>& callback)
{
    if (!text)
        lastError = Message::TranslateHttp(status);
    const std::optional<Response> response = text ? FromJson<Response>(*text) : std::nullopt;
    if (!response)
        return callback(false, {});
    if (response->msg != Message::ok)
        lastError = response->msg;
    // A refusal passes its data on as well, since Login hands its reason to the caller that way.
    callback(response->msg == Message::ok, response->data);
}

/// False for a token that would break out of its header line.
bool KeepToken(const std::string& token)
{
    // The bytes are taken as unsigned because std::iscntrl is undefined for negative values, which
    // a plain char may have.
    if (std::ranges::any_of(token, [](unsigned char byte) { return std::iscntrl(byte); }))
        return false;
    header = {{std::string{Http::TokenHeader}, token}};
    return true;
}

// Keeps the token before calling back, so that calls made from within the callback already carry
// it. A token that cannot be kept becomes a failure with an empty text, while a refusal keeps its
// text.
void RequestToken(std::string path, std::string body, Callback<std::string> callback)
{
    DownloadData<std::string>({.path = std::move(path), .body = std::move(body), .hasCredentials = true},
                              [callback = std::move(callback)](bool ok, const std::string& data) {
                                  // KeepToken runs only after a success; otherwise the reason of a
                                  // refusal would be stored as the token.
                                  const bool isUnusable = ok && !KeepToken(data);
                                  CoreEx::SafeInvoke(callback, ok && !isUnusable, isUnusable ? "" : data);
                              });
}

} // namespace

std::string_view Message::TranslateHttp(Http::Status status)
{
    if (status == Http::Status::NetworkError)
        return net_inaccessable;
    return status == Http::Status::ServerError ? server_maintenance : unknown;
}

const std::string& OnlineDomain()
{
    return domain;
}

void SetOnlineDomain(std::string url)
{
    // Paths are appended as they are, so "host/api" has to become "host/api/".
    domain = url.ends_with('/') ? std::move(url) : url + "/";
}

bool Stop()
{
    return isStopped;
}

void SetStop(bool value)
{
    isStopped = value;
}

// The reference is to the shared text, which a later failure overwrites. Copy it to keep it.
const std::string& Error()
{
    return lastError;
}

bool IsLoggedin()
{
    return !header.empty();
}

// While stopped, the callback runs before Send returns and nothing reaches Http.
void Send(Call call, Callback<DataNode> callback)
{
    if (isStopped)
        return callback(false, {});
    Http::DownloadText(
        {.timeout = call.timeout,
         .efforts = call.efforts,
         .url = domain + call.path,
         .postData = std::move(call.body),
         .header = header,
         .onCompleted = [callback = std::move(callback)](Http::Status status,
                                                         const Http::Reply& text) { Unwrap(status, text, callback); },
         .hasCredentials = call.hasCredentials});
}

void Post(Call call, Outcome callback)
{
    Send(std::move(call),
         [callback = std::move(callback)](bool ok, const DataNode&) { CoreEx::SafeInvoke(callback, ok); });
}

void GetTime(Callback<std::int64_t> callback)
{
    DownloadData({.path = "time.php", .timeout = TimeTimeout}, std::move(callback));
}

// A given token makes no request and calls back before returning. It fails if the token holds a
// control character, and the header then stays as it was.
void Login(const std::string& token, Callback<std::string> callback)
{
    if (!token.empty())
        return CoreEx::SafeInvoke(callback, KeepToken(token), token);
    const LoginData body{std::string{BuildSettings::GameId}, std::string{BuildSettings::Version}, Core::DeviceId()};
    RequestToken("login.php", ToJson(body), std::move(callback));
}

void TranserAccount(std::string username, std::string password, std::function<void(const std::string&)> callback)
{
    RequestToken("transfer.php", ToJson(TransferData{std::move(username), std::move(password)}),
                 [callback = std::move(callback)](bool ok, const std::string& token) {
                     // The reason of a refusal is dropped here, because this callback has no flag
                     // to tell it from a token.
                     CoreEx::SafeInvoke(callback, ok ? token : "");
                 });
}

} // namespace Halvik::Online
