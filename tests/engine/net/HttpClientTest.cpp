/*
 * Sends real requests to a scripted server on loopback and checks what reaches the handlers. A
 * request made by the fixture stores its response in a list; replies are handed over when the main
 * scheduler is updated, so a test must run frames before it looks at that list. The server's notes
 * show the other side: order, connection, cookies and bodies.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "tests/engine/core/ScratchFolder.h"
#include "tests/engine/net/ScriptedServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Http : public ScratchFolderTest {
protected:
    Ptr<HttpRequest> request(std::string url) {
        auto request = make<HttpRequest>();
        request->url = std::move(url);
        // Storing a counted reference keeps the response alive after the handler returns, so
        // exchange() can hand out a plain reference to it.
        request->handler = [this](HttpResponse& response) { responses.push_back(&response); };
        return request;
    }

    // Expects a request whose handler fills the list, as those from request() do. Without any
    // reply the index wraps round and at() throws instead of reading past the end.
    HttpResponse& exchange(Ptr<HttpRequest> request) {
        HttpClient::share().send(std::move(request));
        deliverAllReplies();
        return *responses.at(responses.size() - 1);
    }

    ScriptedServer server;
    std::vector<Ptr<HttpResponse>> responses;
};

TEST_F(Http, RepliesComeInOrderOneAFrameOverOneConnection) {
    HttpClient& client = HttpClient::share();
    // With nothing in flight there is nothing to wait for, so this returns at once and not after
    // an hour.
    EXPECT_FALSE(client.waitForReply(1h));
    for (const char* name : {"a", "b", "c"}) client.send(request(server.url() + name));
    const auto received = server.received(3);
    // The requests share one connection and go one after another, so when the third arrives the
    // first two replies are in. All three still count as in flight, because no handler has run
    // yet.
    EXPECT_GE(client.repliesWaiting(), 2);
    EXPECT_EQ(client.requestsInFlight(), 3);

    Scheduler::main().update(0);
    EXPECT_EQ(responses.size(), 1u);
    deliverAllReplies();
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_EQ(responses[0]->body + responses[1]->body + responses[2]->body, "/a/b/c");
    // The same client port at the first and the last request means that the connection was kept.
    EXPECT_EQ(received.front().clientPort, received.back().clientPort);
}

TEST_F(Http, FailuresAreReportedAndTheRequestCanBeSentAgain) {
    files::write(path("private"), "secret");
    // A local file, a port where no server is expected and an empty address: each must reach the
    // handler as a failure with an empty body, and the file's text must not show up.
    for (const std::string& url : {"file://" + path("private"), std::string("http://127.0.0.1:1/"), std::string()}) {
        const HttpResponse& response = exchange(request(url));
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "");
    }

    const auto post = request(server.url() + "post");
    post->method = HttpRequest::Method::Post;
    post->body = "a=1&b=%26";
    server.answerNext({.body = "{}", .status = 500});
    const HttpResponse& failed = exchange(post);
    EXPECT_FALSE(failed.succeeded);
    // The response still holds its request, which goes out again unchanged. No answer is queued
    // now, so the server replies with its default status of 200.
    EXPECT_TRUE(exchange(failed.request).succeeded);
    EXPECT_EQ(server.received().at(1).method, "POST");
    EXPECT_EQ(server.received().at(1).body, "a=1&b=%26");
}

TEST_F(Http, ASlowButSteadyLineIsWaitedForLongerThanASilentOne) {
    // Half as long again as a silent line is given, at five times the slowest speed that is accepted: a margin
    // that a loaded machine, stretching the server's pauses, does not eat.
    HttpClient::share().setPatience({.stalled = 2s});
    // Ten pieces of 1,500 bytes, 300 ms apart, take about 3 s at 5,000 bytes a second.
    const std::string body(15'000, 'x');
    server.answerNext({.body = body, .piece = 1'500, .every = 300ms});
    HttpClient::share().send(request(server.url() + "slow"));
    ASSERT_TRUE(HttpClient::share().waitForReply(1min));
    Scheduler::main().update(0);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0]->succeeded);
    EXPECT_EQ(responses[0]->body, body);
}

TEST_F(Http, OnlyTheJarIsWrittenAndOnlyTheCookieFileIsRead) {
    const auto login = request(server.url()), play = request(server.url()), download = request(server.url());
    // The login request writes the jar and the play request reads the same file. The download
    // request has neither and so must present nothing.
    login->cookieJar = play->cookieFile = path("cookies");
    const struct {
        Ptr<HttpRequest> request;
        ScriptedServer::Answer answer;
        std::string presents;
    } steps[] = {
        {play, {}, ""},
        {login, {.setCookie = "session=one; Path=/; HttpOnly"}, ""},
        {play, {.setCookie = "session=ignored; Path=/"}, "session=one"},
        {download, {}, ""},
        {login, {.status = 503}, ""},
        {play, {}, "session=one"},
        {login, {.setCookie = "session=two; Path=/"}, ""},
        {play, {}, "session=two"},
    };
    // Step 2 presents the cookie from step 1, and the one it is offered is not stored, as step 5
    // shows. Step 5 also shows that the failed login in step 4 left the jar as it was. The login
    // itself never presents what it wrote.
    for (const auto& step : steps) {
        server.answerNext(step.answer);
        exchange(step.request);
        EXPECT_EQ(server.received().back().cookie, step.presents) << "step " << &step - steps;
    }
}

TEST_F(Http, ARequestKeepsItsTargetUntilItsReply) {
    auto sent = request(server.url());
    sent->target = make<Ref>();
    const Weak<Ref> target = sent->target;
    bool aliveInHandler = false;
    // Replaces the handler that stores responses: a stored response would hold its request, and
    // through it the target, beyond the reply.
    sent->handler = [&](HttpResponse&) { aliveInHandler = target; };
    HttpClient::share().send(std::move(sent));
    deliverAllReplies();
    EXPECT_TRUE(aliveInHandler);
    EXPECT_FALSE(target);
}

TEST_F(Http, ShuttingDownAbandonsWhatIsInFlight) {
    // Creates the main scheduler before the count, so that it is not mistaken for something left
    // behind.
    Scheduler::main();
    const int objects = Ref::liveObjects();
    server.answerNext({.hangs = true});
    HttpClient::share().send(request(server.url() + "hangs"));
    HttpClient::share().send(request(server.url() + "queued"));
    // Once the first request has arrived, the second is waiting behind it. The short wait below
    // then runs out, since the server holds its answer back.
    server.received(1);
    EXPECT_FALSE(HttpClient::share().waitForReply(1ms));

    // Has to give up the open request rather than wait for it. Afterwards no handler runs, the
    // queued request never reaches the server, and the object count is back where it was.
    HttpClient::releaseShare();
    Scheduler::main().update(0);
    EXPECT_TRUE(responses.empty());
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(Ref::liveObjects(), objects);
}

}  // namespace
}  // namespace engine
