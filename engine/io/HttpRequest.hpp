#pragma once
// One HTTP GET on a libcurl multi handle that all requests share. Nothing here ever waits: the
// transfer moves on when someone polls (the frame loop, or a task's wait predicate). Main thread.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace fg {

struct HttpResponse {
    /// True only for a completed transfer with a 2xx status (a file:// address read counts as 200).
    bool ok = false;
    /// The HTTP status, 0 when no response came.
    long status = 0;
    /// The body; kept for a non-2xx status, empty when the transfer failed.
    std::string body;
    /// What went wrong, for the log and the player; empty when ok.
    std::string error;
};

class HttpRequest {
public:
    /// Starts a GET of an http://, https:// or file:// address. Redirects are followed to http(s)
    /// addresses only. A file:// address must name a regular file: a folder, a named pipe or a
    /// device fails at once (reading one could block for ever). `timeoutSeconds` (> 0) bounds the whole
    /// transfer; a body larger than `maxBodyBytes` fails the request. A `stallSeconds` above 0 (whole
    /// seconds, at least 1) also gives up on a server that has sent nothing for that long, from the
    /// connection attempt on. Never throws and never blocks; a request that cannot start is returned
    /// already done with its error.
    static std::shared_ptr<HttpRequest> Start(std::string url, double timeoutSeconds,
                                              size_t maxBodyBytes = 8 * 1024 * 1024, double stallSeconds = 0);
    /// Moves every running request on without waiting; true once this one is done. Safe to call
    /// many times per frame.
    bool Poll();
    bool Done() const { return done; }
    /// The outcome; meaningful once Done().
    const HttpResponse& Response() const { return response; }
    /// Stops the transfer; the request is then done with the error "cancelled". No effect once done.
    void Cancel();
    const std::string& Url() const { return url; }

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

private:
    HttpRequest() = default;
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static void DriveAll();
    void Fail(std::string error);
    void Finish(int curlCode);
    void Detach();

    std::string url;
    double timeoutSeconds = 0;
    long stallSeconds = 0;  // 0: no stall limit
    size_t maxBodyBytes = 0;
    void* easy = nullptr;  // CURL*, owned; attached to the shared multi handle while running
    bool done = false;
    bool bodyTooLarge = false;
    HttpResponse response;
    std::array<char, 256> curlError{};  // CURL_ERROR_SIZE
};

}  // namespace fg
