/*
 * Performs one transfer at a time on a multi handle that lives as long as the transport, so
 * connections are kept, while each perform makes a fresh easy handle. configure sets the options,
 * run drives the transfer until it is done, fails or is aborted, and perform turns the outcome
 * into a result. Calls of perform on one transport must not overlap; abort is the call meant for
 * other threads.
 */
#include "engine/net/HttpTransport.h"

#include <curl/curl.h>

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 300;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestBody = 64 << 20;
constexpr const char* kProtocols = "http,https";

CURLM* openConnections() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    // A return below count makes libcurl fail the transfer, so a body past 64 MiB (67,108,864
    // bytes) is an error and not a shortened reply.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// When a kept connection dies without an answer, libcurl sends the request again. The server may have acted on it.
int sendOnlyOnce(void* sent, char*, char*, int, int) {
    // The first call finds false, leaves true behind and lets the request go; a second one finds
    // true and aborts.
    return std::exchange(*static_cast<bool*>(sent), true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

void configure(CURL* transfer, const HttpMessage& message, const HttpPatience& patience, std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, message.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    // Keeps libcurl from using signals for timeouts, which do not suit a transfer off the main
    // thread.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup when breaking off.
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, patience.slowestBytesPerSecond);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, static_cast<long>(patience.stalled.count()));
    // Bounds the whole transfer: at 1024 bytes a second, 300 seconds carry 307,200 bytes, so a
    // larger body must come faster than the default stall limit asks.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    // A proxy named in the environment cannot reach servers on this machine.
    const char* named = std::getenv("no_proxy");
    // The option takes the place of the environment's list, so that list is appended. A lone *
    // already bypasses every proxy and would lose that meaning inside a longer list.
    if (const std::string bypass = named ? named : ""; bypass != "*") {
        curl_easy_setopt(transfer, CURLOPT_NOPROXY, ("localhost,127.0.0.1,::1," + bypass).c_str());
    }
    if (message.method == HttpMessage::Method::Post) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body.size()));
        // libcurl does not copy these bytes, so the message has to outlive the transfer. The size
        // is given apart, so the body may hold zero bytes.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, message.body.data());
    } else {
        // Only a get follows redirects; a post answered with a redirect ends in perform as an
        // error such as Status 302.
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    }
    // An empty file name switches cookies on without reading any.
    if (!message.cookieFile.empty() || !message.cookieJar.empty()) {
        curl_easy_setopt(transfer, CURLOPT_COOKIEFILE, message.cookieFile.c_str());
    }
}

/// Written here rather than by libcurl, so that a failed transfer leaves the old session in the jar.
void saveCookies(CURL* transfer, const std::string& jar) {
    curl_slist* cookies = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_COOKIELIST, &cookies);
    std::string text = "# HTTP Cookie File\n";
    for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next) text += format("{}\n", cookie->data);
    curl_slist_free_all(cookies);
    files::write(jar, text);
}

}  // namespace

HttpTransport::HttpTransport() : connections_(openConnections()) {}

HttpTransport::~HttpTransport() { curl_multi_cleanup(connections_); }

HttpResult HttpTransport::perform(const HttpMessage& message, const HttpPatience& patience) {
    const std::string keyHeader = "Idempotency-Key: " + message.idempotencyKey;
    // Declared before the transfer so that it is freed after it, since libcurl uses the list
    // without copying it.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        message.idempotencyKey.empty() ? nullptr : curl_slist_append(nullptr, keyHeader.c_str()), curl_slist_free_all);
    // A fresh handle starts without cookies; the connections outlive it.
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer || !connections_) return {.error = "Out of memory"};
    HttpResult result;
    configure(transfer.get(), message, patience, result.body);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    bool sent = false;
    if (message.method == HttpMessage::Method::Post) {
        curl_easy_setopt(transfer.get(), CURLOPT_PREREQFUNCTION, sendOnlyOnce);
        curl_easy_setopt(transfer.get(), CURLOPT_PREREQDATA, &sent);
    }
    curl_multi_add_handle(connections_, transfer.get());
    result.error = run(transfer.get());
    curl_multi_remove_handle(connections_, transfer.get());

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and fails. Status
    // and body are kept either way.
    if (result.error.empty() && status / 100 != 2) result.error = format("Status {}", status);
    if (result.error.empty() && !message.cookieJar.empty()) saveCookies(transfer.get(), message.cookieJar);
    return result;
}

void HttpTransport::abort() {
    // Set before the wakeup, so the loop in run sees the flag as soon as its poll returns.
    aborted_ = true;
    curl_multi_wakeup(connections_);
}

std::string HttpTransport::run(void* transfer) {
    constexpr int kLongestPollMilliseconds = 1000;
    while (!aborted_) {
        int count = 0;
        CURLMcode status = curl_multi_perform(connections_, &count);
        while (const CURLMsg* news = curl_multi_info_read(connections_, &count)) {
            if (news->msg != CURLMSG_DONE || news->easy_handle != transfer) continue;
            return news->data.result == CURLE_OK ? "" : curl_easy_strerror(news->data.result);
        }
        // Sleeps until there is traffic, a wakeup from abort, or a second has passed.
        if (status == CURLM_OK) status = curl_multi_poll(connections_, nullptr, 0, kLongestPollMilliseconds, nullptr);
        if (status != CURLM_OK) return curl_multi_strerror(status);
    }
    return "Broken off";
}

}  // namespace engine
