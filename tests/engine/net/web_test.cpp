// Web requests against a server on 127.0.0.1 started by each test: answers, HTTP errors, time
// limits, refused connections, local files and the forced offline state.
#include "support/loopback_http_server.h"
#include "engine/net/reachability.h"
#include "engine/net/web.h"
#include "engine/platform/paths.h"
#include "engine/storage/scratch_folder.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace {

namespace web = engine::web;
using Clock = std::chrono::steady_clock;

// Polls like the frame loop until the request is done; false when it is not done in time.
bool poll_until_done(const engine::WebRequestPtr& request, double max_seconds = 5) {
    // Two bounds end the loop: the deadline in real time and a cap on the number of polls.
    const auto deadline = Clock::now() + std::chrono::duration<double>(max_seconds);
    for (int frame = 0; frame < 100000 && Clock::now() < deadline; ++frame) {
        web::poll();
        if (request->done()) return true;
        // Gives the server time to answer instead of spinning on the poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Web state, reachability and the two folder paths are shared by the whole process, so each test
// starts from a reset and puts back what it changed. The reset in TearDown also ends requests that
// a test left in flight.
class WebTest : public ::testing::Test {
protected:
    void SetUp() override { web::reset(); }
    void TearDown() override {
        web::reset();
        engine::set_streaming_assets_path(streaming_before);
        engine::set_persistent_data_path(data_before);
    }

    // Member initialisers run when the fixture is constructed, before the test body, so these hold
    // the paths as they were before a test redirects them.
    const std::filesystem::path streaming_before = engine::streaming_assets_path();
    const std::filesystem::path data_before = engine::persistent_data_path();
};

TEST_F(WebTest, AnAnswerGivesItsTextAndBytes) {
    // The explicit length keeps the zero byte at index 9, where a plain C string would end. It
    // also counts the literal's own terminating zero: 9 + 1 + 1 + 7 characters make 18, and the
    // terminator makes 19.
    const std::string body("line one\n\0\xff binary", 19);
    LoopbackHttpServer server({{"/data", LoopbackHttpServer::reply(200, body)}});

    const auto request = web::get(server.url("/data"));
    // Starting a request does not finish it; it counts as in flight until a poll completes it.
    EXPECT_FALSE(request->done());
    EXPECT_EQ(web::in_flight(), 1);
    ASSERT_TRUE(poll_until_done(request));

    EXPECT_FALSE(request->is_error()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), body);
    ASSERT_EQ(request->bytes().size(), body.size());
    // Index 10 follows the nine characters of the first line and the zero byte. The comparison
    // holds only if bytes are unsigned; a signed 0xff would read as -1.
    EXPECT_EQ(request->bytes()[10], 0xff);
    EXPECT_EQ(web::in_flight(), 0);
}

TEST_F(WebTest, TheStatusDecidesSuccess) {
    struct Case {
        std::string path;
        long status;
        bool error;
        std::string text;
    };
    // The two redirects differ in their target: the one to `/ok` is followed, the one to a file
    // address is not, so a server cannot make the client read a local file.
    LoopbackHttpServer server({
        {"/ok", LoopbackHttpServer::reply(200, "fine")},
        {"/empty", LoopbackHttpServer::reply(204, "")},
        {"/missing", LoopbackHttpServer::reply(404, "gone")},
        {"/broken", LoopbackHttpServer::reply(500, "oops")},
        {"/moved", LoopbackHttpServer::reply(302, "", "Location: /ok\r\n")},
        {"/to-file", LoopbackHttpServer::reply(302, "", "Location: file:///etc/hostname\r\n")},
    });
    // `/unknown` has no route, so the loopback server gives its own 404 text. Error answers keep
    // their body, while the refused redirect ends with its own status 302 and no text.
    const std::vector<Case> cases = {
        {"/ok", 200, false, "fine"},     {"/empty", 204, false, ""},
        {"/missing", 404, true, "gone"}, {"/broken", 500, true, "oops"},
        {"/moved", 200, false, "fine"},  {"/unknown", 404, true, "no such path"},
        {"/to-file", 302, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = web::get(server.url(c.path));
        ASSERT_TRUE(poll_until_done(request));
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->is_error(), c.error) << request->error();
        EXPECT_EQ(request->text(), c.text);
        // The error message is empty exactly when the request succeeded.
        EXPECT_EQ(request->error().empty(), !c.error);
    }
}

TEST_F(WebTest, ASilentServerRunsIntoTheTimeLimit) {
    LoopbackHttpServer server({{"/hang", LoopbackHttpServer::silence()}});
    const auto started = Clock::now();
    // The connection itself succeeds, so the connect limit of 1 s plays no part; the total limit
    // of 0.3 s is what ends the request.
    const auto request =
        web::get(server.url("/hang"), {.connect_seconds = 1, .total_seconds = 0.3});
    // The 5 s given to the polling helper is well above the request's limit, so a request that
    // ignored its limit would fail here.
    ASSERT_TRUE(poll_until_done(request, 5));
    const double waited = std::chrono::duration<double>(Clock::now() - started).count();

    EXPECT_TRUE(request->is_error());
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    EXPECT_GE(waited, 0.25);  // curl rounds its clock to the millisecond
    EXPECT_LT(waited, 3.0);
    // The server did receive the request, which shows that the time ran out while waiting for the
    // answer and not while connecting.
    EXPECT_EQ(server.requests_served(), 1);
}

TEST_F(WebTest, ADefaultLimitAppliesWhenTheCallerGivesNone) {
    LoopbackHttpServer server({{"/hang", LoopbackHttpServer::silence()}});
    // Must come before the request is started without limits of its own. With 0.2 s as the total,
    // the silent server cannot hold it for the 5 s of polling.
    web::set_default_limits({.connect_seconds = 1, .total_seconds = 0.2});
    const auto request = web::get(server.url("/hang"));
    ASSERT_TRUE(poll_until_done(request, 5));
    EXPECT_TRUE(request->is_error());
}

TEST_F(WebTest, ARefusedConnectionIsAnError) {
    // Bound but not listening: connecting to it is refused at once.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads this as the size of the buffer and writes back the size used; the call
    // fills in the port that was picked.
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);

    const auto request =
        web::get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    // The socket is closed only after the request has finished, so no other process can take the
    // port and answer in the meantime.
    ASSERT_TRUE(poll_until_done(request));
    ::close(socket);
    EXPECT_TRUE(request->is_error());
    // Status 0 means that no HTTP answer arrived, unlike a 404 or 500, which is an error with a
    // status.
    EXPECT_EQ(request->status(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebTest, AnAnswerAboveTheSizeLimitIsAnError) {
    LoopbackHttpServer server({{"/big", LoopbackHttpServer::reply(200, std::string(100000, 'x'))}});
    // The body of 100000 bytes is a hundred times the limit; a good status does not help an answer
    // that is too large.
    const auto request = web::get(server.url("/big"), {.max_bytes = 1000});
    ASSERT_TRUE(poll_until_done(request));
    EXPECT_TRUE(request->is_error());
    EXPECT_NE(request->error().find("larger than 1000"), std::string::npos) << request->error();
}

TEST_F(WebTest, OfflineFailsNetworkRequestsWithoutTouchingTheNetwork) {
    EXPECT_EQ(engine::internet_reachability(), engine::Reachability::local_area_network);
    LoopbackHttpServer server({{"/ok", LoopbackHttpServer::reply(200, "fine")}});
    // Set before the request starts, while the server is up and able to answer, so the failure can
    // come only from the forced state.
    engine::set_internet_reachability(engine::Reachability::not_reachable);

    const auto request = web::get(server.url("/ok"));
    // Even a request that is bound to fail stays in flight until the next poll, so callers see the
    // same order of events online and offline.
    EXPECT_FALSE(request->done());
    EXPECT_EQ(web::in_flight(), 1);
    web::poll();
    EXPECT_TRUE(request->is_error());
    EXPECT_EQ(server.requests_served(), 0);

    // Reset also lifts the forced offline state, which keeps it from leaking into the next test.
    web::reset();
    EXPECT_EQ(engine::internet_reachability(), engine::Reachability::local_area_network);
}

TEST_F(WebTest, LocalFilesComeFromTheStreamingAssetsAndTheDataFolderOnly) {
    ScratchFolder streaming, data;
    engine::set_streaming_assets_path(streaming.path());
    engine::set_persistent_data_path(data.path());
    // The space in the folder name exercises percent decoding, and the `#` in the icon's name
    // checks that a plain path is not cut off as if it had a URL fragment.
    std::filesystem::create_directory(streaming / "sub dir");
    std::ofstream(streaming / "sub dir" / "Data.xml") << "<xml/>";
    std::ofstream(data / "com.example.game#icon.png") << "png";
    ScratchFolder elsewhere;
    std::ofstream(elsewhere / "secret.txt") << "secret";
    // Offline too: the packaged files are on the device.
    engine::set_internet_reachability(engine::Reachability::not_reachable);

    struct Case {
        std::string address;
        bool error;
        std::string text;
    };
    const std::string root = streaming.path().string();
    // The first two entries name one file, as a plain path and as a file address with `%20`. The
    // `..` entry begins inside the streaming folder, climbs to that folder's parent and names the
    // other scratch folder, so a check on the start of the path alone would let it through. The
    // last entries cover an outside path, an unsupported scheme and a relative name.
    const std::vector<Case> cases = {
        {root + "/sub dir/Data.xml", false, "<xml/>"},
        {"file://" + root + "/sub%20dir/Data.xml", false, "<xml/>"},
        {(data / "com.example.game#icon.png").string(), false, "png"},
        {root + "/sub dir/missing.xml", true, ""},
        {root + "/sub dir/../../" + elsewhere.path().filename().string() + "/secret.txt", true, ""},
        {(elsewhere / "secret.txt").string(), true, ""},
        {"file:///etc/hostname", true, ""},
        {"ftp://127.0.0.1/file", true, ""},
        {"Data.xml", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto request = web::get(c.address);
        EXPECT_FALSE(request->done());
        // A single poll is enough for local files and for refusals; no waiting loop is needed.
        web::poll();
        ASSERT_TRUE(request->done());
        EXPECT_EQ(request->is_error(), c.error) << request->error();
        EXPECT_EQ(request->text(), c.text);
    }
}

TEST_F(WebTest, LocalFilesThatAreNotPlainFilesInsideAreRefusedAtOnce) {
    ScratchFolder data, elsewhere;
    engine::set_persistent_data_path(data.path());
    // This folder is not created, so the files below can be reached only through the data folder.
    engine::set_streaming_assets_path(data / "no-streaming");
    std::ofstream(elsewhere / "secret.txt") << "secret";
    std::filesystem::create_directory(elsewhere / "img");
    std::ofstream(elsewhere / "img" / "icon.png") << "outside";
    // A folder of the data folder swapped for a link to an outside one, a linked file, a pipe
    // nobody writes to, a folder, and a sparse file far above the size limit.
    std::filesystem::create_directory_symlink(elsewhere / "img", data / "img");
    std::filesystem::create_symlink(elsewhere / "secret.txt", data / "linked.txt");
    // Opening a pipe for reading normally blocks until a writer appears, which would freeze the
    // frame loop; the one-second check below would catch that.
    ASSERT_EQ(::mkfifo((data / "pipe.xml").c_str(), 0600), 0);
    std::filesystem::create_directory(data / "folder.xml");
    { std::ofstream(data / "sparse.bin"); }
    // Growing the file sets its length to 2^30 bytes without writing them, so the size check meets
    // a huge file at little cost.
    std::filesystem::resize_file(data / "sparse.bin", std::uintmax_t{1} << 30);
    std::ofstream(data / "small.txt") << "small";

    engine::WebLimits limits;
    limits.max_bytes = 1000;
    // A null error marks the case that must succeed; otherwise the text is a part of the expected
    // message.
    const struct {
        std::string name;
        const char* error;
    } cases[] = {
        {"img/icon.png", "symbolic link"},
        {"linked.txt", "symbolic link"},
        {"pipe.xml", "not a regular file"},
        {"folder.xml", "not a regular file"},
        {"sparse.bin", "larger than 1000 bytes"},
        {"missing.txt", "file not found"},
        {"small.txt", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = Clock::now();
        const auto request = web::get((data / c.name).string(), limits);
        web::poll();
        ASSERT_TRUE(request->done());
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));
        if (!c.error) {
            EXPECT_FALSE(request->is_error()) << request->error();
            EXPECT_EQ(request->text(), "small");
            continue;
        }
        // A refused file must leave the text empty too, so nothing of its content reaches the
        // caller.
        EXPECT_TRUE(request->is_error());
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        EXPECT_EQ(request->text(), "");
    }
}

TEST_F(WebTest, ResetEndsEveryRequestInFlight) {
    LoopbackHttpServer server({{"/hang", LoopbackHttpServer::silence()}});
    const auto hanging = web::get(server.url("/hang"));
    // One poll ends this request with an error, so of the two started only the hanging one is
    // still in flight.
    const auto unsupported = web::get("gopher://nowhere");
    web::poll();
    EXPECT_EQ(web::in_flight(), 1);

    web::reset();
    EXPECT_EQ(web::in_flight(), 0);
    // Whoever still holds the request sees it end with an error, so code waiting for `done` does
    // not wait forever after a reset.
    EXPECT_TRUE(hanging->done());
    EXPECT_EQ(hanging->error(), "aborted");
    EXPECT_TRUE(unsupported->is_error());
}

} // namespace
