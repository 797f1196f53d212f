// One HTTP request and its response. Both belong to the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

struct HttpResponse;
using HttpHandler = std::function<void(HttpResponse& response)>;

/// What the transfer itself needs, as plain values that can be copied to the worker.
struct HttpMessage {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Posted as a form.
    std::string body;
    /// The file whose cookies the request presents; empty for none.
    std::string cookieFile;
    /// The file that is replaced by the cookies of the reply; empty for none.
    std::string cookieJar;
    /// The header by which a server tells a post that is sent again from a new one that reads the same. The client
    /// chooses it at the first sending.
    std::string idempotencyKey;
};

struct HttpRequest : Ref, HttpMessage {
    /// Free for the sender's use.
    std::string tag;
    /// Lives as long as the request, so the handler may capture it by plain pointer. May be null.
    Ptr<Ref> target;
    /// May be empty, when the reply is of no interest.
    HttpHandler handler;
};

/// Keep a Ptr to it to send its request again later.
struct HttpResponse : Ref {
    Ptr<HttpRequest> request;
    /// The transfer was completed, with a status of 200 to 299.
    bool succeeded = false;
    /// 0 when the server did not answer.
    int status = 0;
    std::string body;
    /// Why it did not succeed, for the log.
    std::string error;
};

}  // namespace engine
