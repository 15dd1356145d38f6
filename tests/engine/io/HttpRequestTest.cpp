/*
 * Runs HttpRequest against a small HTTP server on a local port, and against file addresses and
 * malformed ones. The server listens on its own thread, while the test thread drives a request by
 * calling Poll until it is done and then reads its Response. The handlers share a release flag
 * with the fixture: it holds the slow answer back until TearDown sets it, so the server can be
 * stopped promptly. Bad input is expected to come back as a failed Response with a telling error,
 * not as an exception.
 */
#include "engine/io/HttpRequest.hpp"

// Debian builds libcpp-httplib with these; the header must see the same, or the classes differ.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/engine/io/FileBytes.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

using namespace std::chrono_literals;

// Polls the way a frame loop would, with a generous cap so a broken request fails the test
// instead of hanging it.
bool PollUntilDone(HttpRequest& request, std::chrono::seconds cap = 10s) {
    // The steady clock is not moved by changes to the system time, so the cap is a true duration.
    auto end = std::chrono::steady_clock::now() + cap;
    // Poll both advances the transfer and reports whether it has ended; the short sleep keeps the
    // loop from using a whole core.
    while (!request.Poll()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    // The port in addr stays 0, which asks the system to pick a free one. getsockname then reads
    // back the chosen number, and closing the socket leaves no listener behind it, so a connection
    // there is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class HttpRequestTest : public ::testing::Test {
protected:
    // Routes are registered before the listener thread starts, because the handlers run on the
    // server's threads from then on.
    void SetUp() override {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // Holds the answer for up to 5 s, longer than the limits under test. The predicate
            // covers wake-ups without a cause and a release that was set before the wait began.
            released.wait_for(lock, 5s, [this] { return release; });
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(10000, 'b'), "text/plain");
        });
        // No Content-Length: the cap must hold while the body streams in.
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called again with the offset reached so far: ten parts of 1000
            // bytes, then done() at 10000. Returning true keeps the stream going.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 10000) {
                    sink.done();
                    return true;
                }
                std::string part(1000, 'c');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        server.Get("/redirect",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server.Get("/redirect-file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file://" + (dir / "secret.txt").string());
        });
        // The redirect target really exists and is readable, so a failure in that case comes from
        // refusing the address and not from a missing file.
        iotest::WriteBytes(dir / "secret.txt", "local secret");
        // Connections that libcurl keeps alive would hold the server's workers until their read
        // time-out when the fixture stops it.
        server.set_keep_alive_max_count(1);
        // Binding happens here and listening on the thread, so the port number is known before any
        // test builds an address.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits about one second at most for the accept loop. Stopping a server that is not yet
        // running could leave the thread listening, so a test must not begin earlier.
        for (int i = 0; i < 1000 && !server.is_running(); ++i) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server.is_running());
    }

    void TearDown() override {
        {
            // The flag changes under the mutex so that a handler between checking it and going to
            // sleep cannot miss the notification.
            std::lock_guard lock(mutex);
            release = true;
        }
        // Wakes the slow handlers before stop(); otherwise joining the listener could take as long
        // as their 5 s wait.
        released.notify_all();
        server.stop();
        // TearDown also runs when SetUp failed early, and then the thread may never have been
        // started.
        if (listener.joinable()) listener.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    test::TempDir dir;
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

// One request to the test server and its whole expected outcome. The error is matched as a part of
// the text, so wording around it may change.
struct HttpCase {
    const char* name;
    const char* path;  // on the test server
    double timeout;
    size_t maxBody;
    bool ok;
    long status;
    const char* body;
    const char* error;  // a part of the error text; "" when ok
};

// GoogleTest calls this to show the case by name in its messages.
void PrintTo(const HttpCase& c, std::ostream* os) {
    *os << c.name;
}

// HttpRequestTest is a plain fixture, so the parameter is mixed in through WithParamInterface to
// reuse the same server.
class HttpServerCaseTest : public HttpRequestTest, public ::testing::WithParamInterface<HttpCase> {};

TEST_P(HttpServerCaseTest, EndsWithTheExpectedOutcome) {
    const HttpCase& c = GetParam();
    auto request = HttpRequest::Start(Url(c.path), c.timeout, c.maxBody);
    ASSERT_TRUE(PollUntilDone(*request));
    const HttpResponse& r = request->Response();
    EXPECT_EQ(r.ok, c.ok) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    // An empty part is found in any text, so the check above proves nothing for a successful case;
    // this one requires that there is no error at all.
    if (c.ok) {
        EXPECT_TRUE(r.error.empty()) << r.error;
    }
}

// A body over its cap fails and is dropped, but the status 200 is kept. With the streamed body the
// cap of 4096 is passed in the fifth part, at 5000 bytes, with no length announced beforehand. The
// time-out has status 0 because no answer had arrived, and the refused redirect keeps its own 302.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpServerCaseTest,
    ::testing::Values(
        HttpCase{"Ok", "/ok", 5, 1024, true, 200, "hello", ""},
        HttpCase{"NotFound", "/missing", 5, 1024, false, 404, "not here", "HTTP status 404"},
        HttpCase{"TimeOut", "/slow", 0.3, 1024, false, 0, "", "time-out"},
        HttpCase{"BodyCapWithLength", "/big", 5, 9999, false, 200, "", "body larger than 9999 bytes"},
        HttpCase{"BodyCapStreamed", "/big-chunked", 5, 4096, false, 200, "", "body larger than 4096 bytes"},
        HttpCase{"Redirect", "/redirect", 5, 1024, true, 200, "hello", ""},
        HttpCase{"RedirectToFileRefused", "/redirect-file", 5, 1024, false, 302, "", "unsupported address"}),
    [](const auto& info) { return std::string(info.param.name); });

// A server that accepts and then sends nothing is given up on long before the whole limit.
TEST_F(HttpRequestTest, AStalledServerIsGivenUpOnAfterTheStallLimit) {
    // The total limit is 30 s and the stall limit, the last argument, is 1 s. PollUntilDone gives
    // up after 10 s, so only the stall limit can end this request in time.
    auto request = HttpRequest::Start(Url("/slow"), 30, 1024, 1);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_FALSE(request->Response().ok);
    EXPECT_NE(request->Response().error.find("the server sent nothing for 1 s"), std::string::npos)
        << request->Response().error;
}

TEST_F(HttpRequestTest, ABodyExactlyAtTheCapArrivesWhole) {
    // The cap is inclusive: 10000 bytes pass at 10000, while the BodyCapWithLength case fails the
    // same body at 9999.
    auto request = HttpRequest::Start(Url("/big"), 5, 10000);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->Response().ok);
    EXPECT_EQ(request->Response().body, std::string(10000, 'b'));
}

TEST_F(HttpRequestTest, FileAddressesReadAs200) {
    iotest::WriteBytes(dir / "sheet.json", R"([{"GoogleSheetData": []}])");
    // The temporary path begins with a slash, so the address gets the three slashes of a file
    // address without a host.
    auto request = HttpRequest::Start("file://" + (dir / "sheet.json").string(), 5);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->Response().ok) << request->Response().error;
    EXPECT_EQ(request->Response().status, 200);
    EXPECT_EQ(request->Response().body, R"([{"GoogleSheetData": []}])");
}

// The address is a std::string, unlike the other fields, because the refused case builds it at run
// time from a free port.
struct BadAddressCase {
    const char* name;
    std::string url;
    double timeout;
    const char* error;
};

void PrintTo(const BadAddressCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpBadAddressTest : public ::testing::TestWithParam<BadAddressCase> {};

// Start has to return a request even for input it rejects, and the reason is read from the
// Response like any other failure. Callers then need only one way of handling errors.
TEST_P(HttpBadAddressTest, FailsWithAClearErrorAndNeverThrows) {
    const BadAddressCase& c = GetParam();
    std::shared_ptr<HttpRequest> request;
    // The assignment is inside the macro and the pointer outside it, so the request can still be
    // used afterwards.
    ASSERT_NO_THROW(request = HttpRequest::Start(c.url, c.timeout));
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_FALSE(request->Response().ok);
    EXPECT_NE(request->Response().error.find(c.error), std::string::npos) << request->Response().error;
}

// The time-out cases expect the complaint about the time-out and not about the address. NaN has a
// case of its own because every ordered comparison with it is false, so a plain test for zero or
// less would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpBadAddressTest,
    ::testing::Values(BadAddressCase{"MissingFile", "file:///nonexistent/fangsgears/sheet.json", 5,
                                     "file cannot be read"},
                      BadAddressCase{"Refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5,
                                     "cannot connect"},
                      BadAddressCase{"OtherScheme", "ftp://127.0.0.1/x", 5, "unsupported address"},
                      BadAddressCase{"Malformed", "http://[::1/x", 5, "bad address"},
                      BadAddressCase{"Empty", "", 5, "bad address"},
                      BadAddressCase{"ZeroTimeOut", "file:///etc/hostname", 0, "bad time-out"},
                      BadAddressCase{"NanTimeOut", "file:///etc/hostname", std::nan(""), "bad time-out"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading a named pipe or a device would block the frame thread inside libcurl: only a regular
// file is read, and anything else fails before the request starts.
TEST_F(HttpRequestTest, FileAddressesThatAreNotRegularFilesFailAtOnce) {
    // Nobody ever opens this pipe for writing, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "folder.json");
    const std::pair<std::string, const char*> cases[] = {
        {"file://" + (dir / "pipe.json").string(), "named pipe"},
        {"file://" + (dir / "folder.json").string(), "folder"},
        {"file:///dev/zero", "a device, not a file"},
    };
    for (const auto& [url, error] : cases) {
        auto request = HttpRequest::Start(url, 5);
        // Done is checked without a single Poll, which shows that the request had already failed
        // inside Start.
        EXPECT_TRUE(request->Done()) << url;
        EXPECT_FALSE(request->Response().ok) << url;
        EXPECT_NE(request->Response().error.find(error), std::string::npos) << request->Response().error;
    }
}

// The cap applies to local files too: 5000 bytes against a limit of 1000.
TEST_F(HttpRequestTest, FileAddressesHonourTheBodyCap) {
    iotest::WriteBytes(dir / "big.json", std::string(5000, 'x'));
    auto request = HttpRequest::Start("file://" + (dir / "big.json").string(), 5, 1000);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_FALSE(request->Response().ok);
    EXPECT_NE(request->Response().error.find("body larger than 1000 bytes"), std::string::npos)
        << request->Response().error;
}

TEST_F(HttpRequestTest, CancelEndsARunningRequest) {
    auto request = HttpRequest::Start(Url("/slow"), 5);
    // About 20 ms of polling gets the request under way while the server holds its answer, so
    // Cancel meets a transfer that is still running.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(request->Poll());
        std::this_thread::sleep_for(1ms);
    }
    request->Cancel();
    EXPECT_TRUE(request->Done());
    // Polling after the cancel is allowed and goes on reporting the end; the error text stays
    // "cancelled".
    EXPECT_TRUE(request->Poll());
    EXPECT_FALSE(request->Response().ok);
    EXPECT_EQ(request->Response().error, "cancelled");
}

// The multi handle is shared: polling one request moves the others on and records their results.
TEST_F(HttpRequestTest, PollingOneRequestCompletesTheOthers) {
    auto first = HttpRequest::Start(Url("/ok"), 5);
    auto second = HttpRequest::Start(Url("/missing"), 5);
    auto dropped = HttpRequest::Start(Url("/ok"), 5);
    dropped.reset();  // released while running: must leave the shared handle clean
    ASSERT_TRUE(PollUntilDone(*first));
    // Only the first request is polled, although it has already finished: its Poll still moves the
    // shared handle, and Done on the second merely reads the state. The loop gives up after 2000
    // passes, about 2 s.
    for (int i = 0; i < 2000 && !second->Done(); ++i) {
        first->Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(second->Done());
    EXPECT_EQ(second->Response().status, 404);
    // The first result must still be intact after all the extra polling.
    EXPECT_EQ(first->Response().body, "hello");
}

}  // namespace
}  // namespace fg
