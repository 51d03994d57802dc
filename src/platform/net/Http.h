#pragma once
// HTTP GET that never blocks the frame. A request runs on its own worker
// thread (libcurl); the game polls it from a timed sequence:
//
//   auto req = HttpRequest::get(url);
//   co_await until([&] { return req->done(); });
//   if (req->isNetworkError() || req->isHttpError()) log(req->error());
//
// Only http:// and https:// addresses are fetched (redirects too). Every
// request has a connect and a total time limit and a cap on the body size; a
// request that runs into one of them ends as a network error. Dropping the
// last handle cancels the transfer; its thread then ends on its own.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vt {

struct HttpLimits {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 6000;
    std::size_t maxBodyBytes = 1u << 20;
};

// Whether the address is one we fetch or open: http or https with a host.
bool isWebAddress(std::string_view url);

// What a finished request brought. Filled by the worker before it sets `done`.
struct HttpResult {
    bool networkError = false;  // no answer: refused, timed out, too large, bad address
    bool httpError = false;     // an answer with a status of 400 or more
    long status = 0;
    std::string error;          // what went wrong, for the log
    std::string body;
};

class HttpRequest {
public:
    static std::shared_ptr<HttpRequest> get(std::string url, HttpLimits limits = {});
    ~HttpRequest();  // cancels a transfer still running
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool done() const;
    // Valid once done():
    const HttpResult& result() const;
    bool isNetworkError() const { return result().networkError; }
    bool isHttpError() const { return result().httpError; }
    const std::string& error() const { return result().error; }
    const std::string& body() const { return result().body; }
    const std::string& url() const { return url_; }

    struct Shared;  // what this handle and the worker thread share

private:
    HttpRequest() = default;
    std::shared_ptr<Shared> shared_;
    std::string url_;
};

}  // namespace vt
