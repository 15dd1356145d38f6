#include "engine/io/HttpRequest.hpp"

#include <curl/curl.h>

#include <cmath>
#include <mutex>
#include <optional>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/DataDir.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"io"};
}  // namespace
namespace {

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer in HttpRequest is too small");

constexpr long kMaxRedirects = 10;

// Created on first use and never destroyed: a request held by some static object may be released
// during exit after any function-local static here would already be gone.
CURLM* Multi() {
    static CURLM* multi = [] {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        return curl_multi_init();
    }();
    return multi;
}

std::string Seconds(double s) {
    return fmt::format("{:g} s", s);
}

// libcurl opens a file:// address for reading on the calling thread, and opening a named pipe (or
// reading a device) waits there for ever: no frame runs and no time-out fires. So a file:// address
// must name a regular file, which is checked without opening it. Returns why not, or nothing.
std::optional<std::string> RefuseFileAddress(const std::string& url) {
    CURLU* parts = curl_url();
    if (!parts) return std::nullopt;  // libcurl reports its own failure when the request starts
    std::optional<std::string> refusal;
    char* scheme = nullptr;
    char* path = nullptr;
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && curl_strequal(scheme, "file") &&
        curl_url_get(parts, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
        refusal = NotARegularFile(path);
    }
    curl_free(path);
    curl_free(scheme);
    curl_url_cleanup(parts);
    return refusal;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Start(std::string url, double timeoutSeconds, size_t maxBodyBytes,
                                                double stallSeconds) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->url = std::move(url);
    request->timeoutSeconds = timeoutSeconds;
    if (stallSeconds > 0 && std::isfinite(stallSeconds))
        request->stallSeconds = std::max(1L, std::lround(std::min(stallSeconds, 1e6)));
    request->maxBodyBytes = maxBodyBytes;

    if (request->url.empty()) {
        request->Fail("bad address: the address is empty");
        return request;
    }
    // libcurl reads a time-out of 0 as "wait for ever"; a caller that computed 0 or a NaN must not
    // get a request that can hang.
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds)) {
        request->Fail(
            fmt::format("bad time-out {}: it must be a positive number of seconds", timeoutSeconds));
        return request;
    }
    if (std::optional<std::string> refusal = RefuseFileAddress(request->url)) {
        request->Fail("file cannot be read: " + *refusal);
        return request;
    }
    CURLM* multi = Multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Fail("cannot start: libcurl could not be initialised");
        return request;
    }
    request->easy = easy;
    long timeoutMs = std::max(1L, std::lround(std::min(timeoutSeconds, 1e9) * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // A redirect to file:// would let a remote server read local files into the response.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    if (request->stallSeconds > 0) {
        // Less than a byte a second for that long: nothing is coming.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request->stallSeconds);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, request->stallSeconds * 1000));
    }
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "fangsgears");
    if (CURLMcode mc = curl_multi_add_handle(multi, easy); mc != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->easy = nullptr;
        request->Fail(std::string("cannot start: ") + curl_multi_strerror(mc));
    }
    return request;
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    size_t n = size * count;
    if (n > request->maxBodyBytes || request->response.body.size() > request->maxBodyBytes - n) {
        request->bodyTooLarge = true;
        return 0;  // anything but n makes libcurl stop with CURLE_WRITE_ERROR
    }
    request->response.body.append(data, n);
    return n;
}

void HttpRequest::DriveAll() {
    CURLM* multi = Multi();
    if (!multi) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
        // Finish detaches the handle, which ends the life of `msg`: read the result first.
        CURLcode result = msg->data.result;
        if (request) request->Finish(result);
    }
}

bool HttpRequest::Poll() {
    // Always, also once this one is done: a caller that keeps polling a finished request (a
    // wait predicate, a loop over several) is what moves the others on.
    DriveAll();
    return done;
}

void HttpRequest::Cancel() {
    if (done) return;
    Detach();
    response.body.clear();
    Fail("cancelled");
}

HttpRequest::~HttpRequest() {
    Detach();
}

void HttpRequest::Detach() {
    if (!easy) return;
    if (CURLM* multi = Multi()) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    easy = nullptr;
}

void HttpRequest::Fail(std::string error) {
    done = true;
    response.ok = false;
    response.error = std::move(error);
    if (response.error != "cancelled") FG_LOG_WARNING("GET {} failed: {}", url, response.error);
}

void HttpRequest::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    bool isFile = scheme && curl_strequal(scheme, "file");
    std::string detail = curlError.data();
    if (detail.empty()) detail = curl_easy_strerror(code);
    curl_off_t elapsedUs = 0;
    curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &elapsedUs);
    Detach();

    if (code == CURLE_OK) {
        response.status = isFile ? 200 : status;
        if (response.status >= 200 && response.status < 300) {
            done = true;
            response.ok = true;
            return;
        }
        Fail(fmt::format("HTTP status {}", response.status));
        return;
    }
    response.status = status;
    response.body.clear();
    std::string kind;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            // Ended well before the whole limit: the stall limit gave up on it.
            if (stallSeconds > 0 && static_cast<double>(elapsedUs) / 1e6 < timeoutSeconds - 0.5)
                kind = fmt::format("the server sent nothing for {} s; given up", stallSeconds);
            else
                kind = "time-out after " + Seconds(timeoutSeconds);
            break;
        case CURLE_FILESIZE_EXCEEDED:
            kind = fmt::format("body larger than {} bytes", maxBodyBytes);
            break;
        case CURLE_WRITE_ERROR:
            kind = bodyTooLarge ? fmt::format("body larger than {} bytes", maxBodyBytes)
                                : "cannot store the body";
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            kind = "cannot resolve the host";
            break;
        case CURLE_COULDNT_CONNECT:
            kind = "cannot connect";
            break;
        case CURLE_URL_MALFORMAT:
            kind = "bad address";
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            kind = "unsupported address (only http, https and file)";
            break;
        case CURLE_FILE_COULDNT_READ_FILE:
            kind = "file cannot be read";
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            kind = "too many redirects";
            break;
        default:
            kind = "transfer failed";
            break;
    }
    Fail(kind + ": " + detail);
}

}  // namespace fg
