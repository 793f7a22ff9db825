/*
 * Sends requests through Http and CurlTransport, partly to real servers on the loopback address
 * and partly to handlers mounted inside the process. Serving keeps a server listening for the
 * length of a test, and HttpTest::Outcome carries a request to its end and turns success or
 * failure into one string. An answer is delivered in a frame, except where Http::Drain is used, so
 * the order of waiting and running frames matters.
 */
#include "engine/net/Http.h"

#include "engine/net/CurlTransport.h"
#include "support/EngineTest.h"

#include <httplib.h>

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs a server on a free loopback port for as long as it lives.
struct Serving {
    // With one request per connection, no idle connection is left open to hold up the stop. The
    // wait ensures that the server is running before a test uses it, and before the destructor can
    // call stop.
    explicit Serving(httplib::Server& server) : server(server.set_keep_alive_max_count(1))
    {
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Runs before the members are destroyed, so the listening ends before the jthread joins; the
    // other way round the join would wait forever.
    ~Serving() { server.stop(); }

    // The order of these members matters: host binds the port, and only then may thread start
    // listening on it.
    httplib::Server& server;
    const std::string host = fmt::format("127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    const std::jthread thread{[this] { server.listen_after_bind(); }};
};

class HttpTest : public EngineTest {
protected:
    // The body, or "failed: " and the message.
    std::string Outcome(Step<std::string> request)
    {
        std::string outcome;
        Start(
            scope, std::move(request), [&](std::string body) { outcome = std::move(body); },
            [&](const StepError& error) { outcome = "failed: " + error.Message(); });
        // Waits for the transport without running a frame, so the outcome must still be empty
        // afterwards. RunFrames then calls one of the two callbacks.
        EXPECT_TRUE(Http::WaitForRequests(30));
        EXPECT_EQ(outcome, "") << "answered outside a frame";
        RunFrames();
        return outcome;
    }
};

class LoopbackHttpTest : public HttpTest {
protected:
    LoopbackHttpTest()
    {
        server.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("X-Line") + request.body, "text/plain");
        });
        // Leads away from http, to show that the client reports the redirect as a failure and does
        // not follow it.
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        server.Get("/large", [](const auto&, auto& response) { response.body.assign(100'000, 'x'); });
    }

    httplib::Server server;
    // Declared after server, so it is destroyed first and the server has stopped before it goes.
    const Serving serving{server};
    const std::string base = "http://" + serving.host;
};

TEST_F(LoopbackHttpTest, CarriesBodiesAndHeaders)
{
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    const std::string body("s=a+b\0c", 7);
    EXPECT_EQ(Outcome(Http::Post(base + "/echo", body, {{"X-Line", "7:"}})), "7:" + body);
}

TEST_F(LoopbackHttpTest, FailsOnAllButSuccessAndHidesTheQuery)
{
    // The message repeats the address only up to the question mark.
    EXPECT_EQ(Outcome(Http::Get(base + "/none?key=secret")), "failed: " + base + "/none: HTTP status 404");
    EXPECT_THAT(Outcome(Http::Get(base + "/moved")), HasSubstr("HTTP status 302"));
    EXPECT_THAT(Outcome(Http::Get("http://127.0.0.1:1/")), HasSubstr("connect"));
    EXPECT_THAT(Outcome(Http::Get("file:///etc/passwd")), HasSubstr("Not an http(s) address"));
    // The line break in the value would otherwise begin a header of its own.
    EXPECT_THAT(Outcome(Http::Post(base + "/echo", "", {{"X-Line", "a\r\nHost: b"}})), HasSubstr("Invalid request"));
}

TEST_F(LoopbackHttpTest, BoundsRepliesInSizeAndTime)
{
    // Uses a transport of its own, so the tight limits touch no other request. When there was no
    // answer, the body of the response holds the reason.
    const auto failure = [](CurlTransport::Limits limits, std::string url) {
        CurlTransport transport(limits);
        HttpResponse response;
        transport.Start({.url = std::move(url)}, [&](HttpResponse got) { response = std::move(got); });
        transport.Wait(30);
        return response.status == HttpResponse::noAnswer ? response.body : "answered";
    };
    EXPECT_EQ(failure({.replyBytes = 1000}, base + "/large"), "Reply too large");

    // Bound but never set to serve, so no reply comes and the 50 milliseconds run out.
    httplib::Server deaf;
    const int port = deaf.bind_to_any_port("127.0.0.1");
    EXPECT_THAT(failure({.totalMilliseconds = 50}, fmt::format("http://127.0.0.1:{}/", port)), HasSubstr("Timeout"));
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    // The certificate is signed with its own key and valid for an hour from now, so its dates are
    // no reason to refuse it, only its missing issuer.
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the dates and the key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Serving serving(server);
    EXPECT_THAT(Outcome(Http::Get("https://" + serving.host)), HasSubstr("certificate"));
}

TEST_F(HttpTest, TheLastLivingMountAnswers)
{
    const std::string base = "http://game.invalid/";
    // Each mount lives as long as its scope. Clearing fault uncovers the handler below it, and
    // clearing server as well leaves the host unknown.
    Scope server, fault;
    // The path is what follows the base, with its query: "queue?a=1" and the body "!" give
    // "queue?a=1!".
    Http::Mount(server, base, [](const HttpRequest& request, std::string_view path) {
        return HttpResponse{200, std::string(path) + request.body};
    });
    Http::Mount(fault, base, [](auto&, auto) -> HttpResponse { throw std::runtime_error("broken handler"); });
    EXPECT_THAT(Outcome(Http::Get(base)), HasSubstr("HTTP status 500"));
    ExpectError("broken handler");
    fault.Clear();
    EXPECT_EQ(Outcome(Http::Post(base + "queue?a=1", "!")), "queue?a=1!");
    server.Clear();
    EXPECT_THAT(Outcome(Http::Get(base)), HasSubstr("No such host"));
}

TEST_F(HttpTest, AnAnsweredRequestLendsItsRoomToTheNext)
{
    std::vector<std::string> received;
    Http::Mount(scope, "http://game.invalid/", [&](const HttpRequest& request, std::string_view path) {
        received.push_back(fmt::format("{} {} {}", path, request.headers.at("Kind"), request.body));
        return HttpResponse();
    });
    EXPECT_TRUE(Http::SpareRequest().url.empty()) << "nothing has been answered yet";
    EXPECT_EQ(Outcome(Http::Post("http://game.invalid/queue?a=1", "first", {{"Kind", "batch"}})), "");

    // Comes back with an empty address and body but with its old headers. The second request sets
    // no header, and the handler still sees "batch".
    HttpRequest request = Http::SpareRequest();
    EXPECT_TRUE(request.url.empty());
    EXPECT_TRUE(request.body.empty());
    EXPECT_EQ(request.headers.at("Kind"), "batch") << "the headers are kept to be given again";
    request.method = HttpMethod::Post;
    request.url = "http://game.invalid/queue";
    request.body = "second";
    EXPECT_EQ(Outcome(Http::Send(std::move(request))), "");
    EXPECT_THAT(received, ElementsAre("queue?a=1 batch first", "queue batch second"));
}

TEST_F(HttpTest, DrainingNeedsNoFrame)
{
    std::string received;
    Http::Mount(scope, "http://game.invalid/", [&](const HttpRequest& request, auto) {
        received = request.body;
        return HttpResponse();
    });
    Start(
        scope, Http::Post("http://game.invalid/queue", "last batch"), [] {}, [](auto&&) {});
    // Completes the waiting request by itself; no RunFrames follows before the check.
    Http::Drain(1);
    EXPECT_EQ(received, "last batch");
}

} // namespace
} // namespace qb
