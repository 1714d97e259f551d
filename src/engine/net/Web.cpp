/*
 * Runs HTTP requests on libcurl's multi interface, moved along from Poll and Close. Send puts a
 * Transfer in the client's list, and Begin gives it a curl handle. Advance lets curl work and
 * passes each completed handle to Finish, which fills in the reply or follows a redirect through
 * Begin again. A transfer is in flight exactly while it has a handle; one that was scripted or
 * refused has none, and Poll answers it like the others.
 */
#include "engine/net/Web.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>

inline namespace Engine {
namespace Web {
namespace {

constexpr int MostRedirects = 5;
constexpr int PollMilliseconds = 10;
constexpr int ClosingPolls = 30;
constexpr int FirstErrorStatus = 400;
/// A server limits the connections of one address, and several players may share one: the rest of a burst, such as a
/// leaderboard's avatars, waits for a connection to end.
constexpr long MostConnectionsPerServer = 8;

/// Scheme, host and port, as written.
std::string Origin(std::string_view url)
{
    const std::size_t host = url.find("://");
    return Text::ToLower(url.substr(0, url.find_first_of("/?#", host == std::string_view::npos ? 0 : host + 3)));
}

/// One request on its way. libcurl keeps pointers into it, so it never moves.
struct Transfer {
    WebRequest request;
    Callback callback;
    int redirects = 0;
    WebReply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
};

struct Client {
    CURLM* multi = nullptr;
    /// In the order of sending. One without a handle has its reply.
    std::list<Transfer> transfers;
    std::function<std::optional<WebReply>(const WebRequest&)> interceptor;
};

Client client;

std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, Transfer* transfer)
{
    // Taking fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Finish
    // reports as too large a reply.
    if (transfer->reply.body.size() + count > transfer->request.largestReply)
        return 0;
    transfer->reply.body.append(bytes, count);
    return count;
}

std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, Transfer* transfer)
{
    constexpr std::size_t MostHeaders = 100;
    const std::string_view line{bytes, count};
    // The blank line at the end has no colon: find gives npos, which is not below count. Headers
    // beyond the limit are skipped without failing the transfer.
    if (const std::size_t colon = line.find(':'); colon < count && transfer->reply.headers.size() < MostHeaders)
        transfer->reply.headers.emplace_back(line.substr(0, colon), Text::Trim(line.substr(colon + 1)));
    return count;
}

/// False when a header would break out of its line.
bool ListHeaders(Transfer& transfer)
{
    // A name without a value removes the header that curl adds by itself to larger posts, which
    // would have it wait for the server's go-ahead before sending the body.
    transfer.headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : transfer.request.headers) {
        const std::string line = name + ": " + value;
        if (std::ranges::any_of(line, [](unsigned char byte) { return std::iscntrl(byte); }))
            return false;
        curl_slist_append(transfer.headerLines.get(), line.c_str());
    }
    return true;
}

void Begin(Transfer& transfer)
{
    const WebRequest& request = transfer.request;
    if (!ListHeaders(transfer)) {
        // No handle is made, so the transfer counts as answered, with this failure.
        transfer.reply = {.failure = WebReply::Failure::Data, .error = "a header holds a control character"};
        return;
    }
    transfer.reply = {};
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headerLines.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    // A server on this machine is reached directly, whatever proxy the environment names.
    if (request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    if (request.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        // curl reads the body in place instead of copying it, so the request must keep it until
        // the handle is done. The size set above lets the body contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    }
    // Made on first use, so it stays null while nothing has gone to curl; after Close the next
    // request makes a new one.
    if (!client.multi) {
        client.multi = curl_multi_init();
        curl_multi_setopt(client.multi, CURLMOPT_MAX_HOST_CONNECTIONS, MostConnectionsPerServer);
    }
    curl_multi_add_handle(client.multi, handle);
}

void Redirect(Transfer& transfer, std::string url)
{
    WebRequest& request = transfer.request;
    const bool keepsMethod = transfer.reply.status == 307 || transfer.reply.status == 308;
    const bool isSameOrigin = Origin(url) == Origin(request.url);
    if (!isSameOrigin)
        request.headers.clear();
    // Without a body the request turns into a GET. A POST answered with 302 goes on as a GET, and
    // one answered with 307 is posted again within the same origin.
    if (!isSameOrigin || !keepsMethod)
        request.body.reset();
    request.url = std::move(url);
    Begin(transfer);
}

void Finish(Transfer& transfer, CURLcode result)
{
    // Moved out so that Redirect can put a new handle in its place, and kept until the method ends
    // because location points into its memory.
    const auto handle = std::move(transfer.handle);
    curl_multi_remove_handle(client.multi, handle.get());
    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // curl is not told to follow redirects, so it offers the next address here, already made
    // absolute.
    curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);

    WebReply& reply = transfer.reply;
    reply.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        reply.failure = result == CURLE_WRITE_ERROR ? WebReply::Failure::Data : WebReply::Failure::Connection;
        reply.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result);
        reply.body.clear();
    } else if (location && ++transfer.redirects <= MostRedirects) {
        Redirect(transfer, location);
    } else if (location || status >= FirstErrorStatus) {
        // Reached with an error status, or with the sixth redirect, whose own status is then
        // reported.
        reply.failure = WebReply::Failure::Protocol;
        reply.error = fmt::format("HTTP status {}", status);
    }
}

bool IsInFlight(const Transfer& transfer)
{
    return transfer.handle != nullptr;
}

/// Says whether anything is still in flight.
bool Advance()
{
    // Also returns before multi is used, which may still be null here.
    if (std::ranges::none_of(client.transfers, IsInFlight))
        return false;
    int count = 0;
    curl_multi_perform(client.multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client.multi, &count)) {
        const auto isIts = [&](const Transfer& transfer) { return transfer.handle.get() == message->easy_handle; };
        // The result is passed as a value because Finish removes the handle, after which the
        // message may no longer be read.
        Finish(*std::ranges::find_if(client.transfers, isIts), message->data.result);
    }
    // Asked anew, since a redirect puts a finished transfer back in flight.
    return std::ranges::any_of(client.transfers, IsInFlight);
}

void ReportProgress(const Transfer& transfer)
{
    curl_off_t size = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    const auto received = static_cast<float>(transfer.reply.body.size());
    // An unknown size comes as -1 and gives 0; 300 bytes of 1200 give 0.25.
    RunLogged([&] { transfer.request.onProgress(size > 0 ? received / static_cast<float>(size) : 0); });
}

void WaitForNetwork()
{
    curl_multi_poll(client.multi, nullptr, 0, PollMilliseconds, nullptr);
}

} // namespace

void Send(WebRequest request, Callback callback)
{
    auto scripted = client.interceptor ? client.interceptor(request) : std::nullopt;
    // Begin hands curl the address of this transfer, so it has to be in its final place in the
    // list first.
    Transfer& transfer = client.transfers.emplace_back(Transfer{std::move(request), std::move(callback)});
    if (scripted)
        transfer.reply = std::move(*scripted);
    else
        Begin(transfer);
}

void Intercept(std::function<std::optional<WebReply>(const WebRequest&)> interceptor)
{
    client.interceptor = std::move(interceptor);
}

void Poll()
{
    while (Advance() && Time::IsControlled())
        WaitForNetwork();

    std::list<Transfer> answered;
    // The iterator moves on before the splice takes its element to the other list. Splicing
    // relinks the element without moving the Transfer in memory.
    for (auto transfer = client.transfers.begin(); transfer != client.transfers.end();)
        if (const auto current = transfer++; !IsInFlight(*current))
            answered.splice(answered.end(), client.transfers, current);
        else if (current->request.onProgress)
            ReportProgress(*current);
    // The callbacks run over a list of their own, so one that calls Send only adds to
    // client.transfers, and that request waits for a later Poll.
    for (const Transfer& transfer : answered)
        if (transfer.callback)
            RunLogged([&] { transfer.callback(transfer.reply); });
}

void Close()
{
    // At most 30 waits of up to 10 milliseconds, about 0.3 seconds in all.
    for (int poll = 0; poll < ClosingPolls && Advance(); ++poll)
        WaitForNetwork();
    // The handles must leave multi before clearing the list destroys them, and multi itself goes
    // last.
    for (const Transfer& transfer : client.transfers)
        if (IsInFlight(transfer))
            curl_multi_remove_handle(client.multi, transfer.handle.get());
    client.transfers.clear();
    if (client.multi)
        curl_multi_cleanup(client.multi);
    // This drops the interceptor as well.
    client = {};
}

} // namespace Web
} // namespace Engine
