/*
 * Fetches a web address on a detached libcurl worker and hands back the answer through a block
 * shared with the handle. get() checks the address and starts run(), whose callbacks collect the
 * body and watch for cancellation. The worker fills the result first and sets done last, and
 * result() reads it only after that. Both sides hold a shared_ptr to the block, so the handle may
 * go away mid-transfer.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <thread>

namespace vt {

// result is a plain field without a lock; storing done after the last write to it is what makes it
// readable from another thread.
struct HttpRequest::Shared {
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    HttpResult result;
    HttpLimits limits;
    bool tooLarge = false;
};

namespace {

// prefix must be lower case, since only s is folded.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

void initCurlOnce() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ok;
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* shared = static_cast<HttpRequest::Shared*>(user);
    const std::size_t n = size * count;
    // With the default cap of 1048576 and 1048000 bytes held, a chunk of 576 fits and one of 577
    // ends the transfer, with none of it kept.
    if (shared->result.body.size() + n > shared->limits.maxBodyBytes) {
        shared->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    shared->result.body.append(data, n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpRequest::Shared*>(user)->cancelled.load() ? 1 : 0;
}

void run(std::shared_ptr<HttpRequest::Shared> shared, std::string url) {
    HttpResult& r = shared->result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.networkError = true;
        r.error = "cannot start a request";
        shared->done.store(true);
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, shared->limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, shared->limits.totalTimeoutMs);
    // Refuses a body whose announced length is over the cap; writeBody catches one that comes
    // without a length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(shared->limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, shared.get());
    // libcurl calls progress only with NOPROGRESS off, so cancelling depends on this line.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, shared.get());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "vettra");

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        r.networkError = true;
        // A transfer cut short may have left part of a body, which callers must not take for an
        // answer.
        r.body.clear();
        if (shared->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            r.error = "answer larger than " + std::to_string(shared->limits.maxBodyBytes) + " bytes refused";
        else if (code == CURLE_OPERATION_TIMEDOUT)
            r.error = "timed out";
        else
            r.error = *errorText ? errorText : curl_easy_strerror(code);
    } else if (r.status >= 400) {
        r.httpError = true;
        r.error = "HTTP/1.1 " + std::to_string(r.status);
    }
    curl_easy_cleanup(curl);
    shared->done.store(true);
}

}  // namespace

bool isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else return false;
    if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
    // Refuses spaces, control characters and DEL. The cast keeps bytes above 0x7f, negative where
    // char is signed, from counting as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

std::shared_ptr<HttpRequest> HttpRequest::get(std::string url, HttpLimits limits) {
    std::shared_ptr<HttpRequest> req(new HttpRequest());
    req->url_ = url;
    req->shared_ = std::make_shared<Shared>();
    req->shared_->limits = limits;
    if (!isWebAddress(url)) {
        req->shared_->result.networkError = true;
        req->shared_->result.error = "not an http or https address: '" + url + "'";
        req->shared_->done.store(true);
        return req;
    }
    initCurlOnce();
    std::thread(run, req->shared_, std::move(url)).detach();
    return req;
}

HttpRequest::~HttpRequest() {
    if (shared_) shared_->cancelled.store(true);
}

bool HttpRequest::done() const { return shared_->done.load(); }

const HttpResult& HttpRequest::result() const {
    // Until done, callers get this stand-by result, which reads as a network error with status 0;
    // test done() before isNetworkError().
    static const HttpResult pending{true, false, 0, "still running", {}};
    return done() ? shared_->result : pending;
}

}  // namespace vt
