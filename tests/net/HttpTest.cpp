// HTTP GET against the loopback test server (http_fixture runs this program
// with the server's address as its argument).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/net/Xml.h"

namespace vt {
namespace {

// Set by main() before the tests run. It carries no trailing slash, since each path added to it
// begins with one.
std::string base;

// Asks every 5 ms whether the request is done, for at most 20 s, so a request that never ends
// fails its test instead of stalling the whole run.
HttpResult fetch(const std::string& path, HttpLimits limits = {}) {
    auto r = HttpRequest::get(base + path, limits);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(r->done()) << path;
    return r->result();
}

TEST(Http, BringsTheBody) {
    // The escapes decode to {"a":"b"}, which the server sends back as the body.
    const HttpResult r = fetch("/json/%7B%22a%22%3A%22b%22%7D");
    EXPECT_FALSE(r.networkError);
    EXPECT_FALSE(r.httpError);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"a\":\"b\"}");
}

TEST(Http, ErrorStatusesAreHttpErrors) {
    // The server did answer here, so the failure counts as an HTTP error and not a network one,
    // and its text carries the status number.
    for (int status : {404, 500}) {
        const HttpResult r = fetch("/status/" + std::to_string(status));
        EXPECT_TRUE(r.httpError) << status;
        EXPECT_FALSE(r.networkError) << status;
        EXPECT_NE(r.error.find(std::to_string(status)), std::string::npos) << r.error;
    }
}

// A server that never answers, or answers too slowly, ends in the total time limit.
TEST(Http, SilentAndTricklingServersTimeOut) {
    HttpLimits quick;
    // Far below the 30 s of /hang and the 50 s of /trickle. The latter sends a byte every half
    // second, so a limit on silence alone might never end it; the total time does, and the byte or
    // two received are not handed out.
    quick.totalTimeoutMs = 700;
    for (const char* path : {"/hang", "/trickle"}) {
        const auto t0 = std::chrono::steady_clock::now();
        const HttpResult r = fetch(path, quick);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_TRUE(r.networkError) << path;
        EXPECT_EQ(r.error, "timed out") << path;
        EXPECT_LT(s, 5.0) << path;
        EXPECT_TRUE(r.body.empty()) << path;
    }
}

// The first body announces its 2,097,154 bytes; the second announces no length, so its size shows
// only while it is being read.
TEST(Http, BodiesOverTheCapAreRefused) {
    for (const char* path : {"/big", "/big-chunked"}) {
        const HttpResult r = fetch(path);
        EXPECT_TRUE(r.networkError) << path;
        EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
        EXPECT_TRUE(r.body.empty()) << path;
    }
}

TEST(Http, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "http://", "", "javascript:x",
                            "http:// spaced", "/relative"}) {
        auto r = HttpRequest::get(url);
        // No waiting here: a refused address has to be done as soon as get() returns.
        ASSERT_TRUE(r->done()) << url;
        EXPECT_TRUE(r->isNetworkError()) << url;
    }
    EXPECT_TRUE(isWebAddress("https://example.org/a?b=c"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(isWebAddress("HTTP://127.0.0.1:8080/"));
}

TEST(Http, ARefusedConnectionIsANetworkError) {
    const HttpResult r = [] {
        // Nothing is expected to listen on port 1, so the connection is turned away.
        auto req = HttpRequest::get("http://127.0.0.1:1/");
        while (!req->done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return req->result();
    }();
    EXPECT_TRUE(r.networkError);
}

// Dropping a request that is still running cancels it without waiting.
TEST(Http, DroppingARequestDoesNotBlock) {
    // The request dies at the end of the inner block, while the server would hold it for up to 30
    // s.
    const auto t0 = std::chrono::steady_clock::now();
    { auto r = HttpRequest::get(base + "/hang"); }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0.5);
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so the first argument left is the address.
    if (argc < 2) {
        std::fprintf(stderr, "usage: net_tests http://127.0.0.1:PORT\n");
        return 2;
    }
    vt::base = argv[1];
    return RUN_ALL_TESTS();
}
