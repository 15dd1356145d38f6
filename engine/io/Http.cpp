#include "engine/io/Http.hpp"

namespace fg {

Task<HttpResponse> Http::Get(std::string url, double timeoutSeconds) {
    // The request lives in this frame (and in the predicate): when a stopped routine destroys the
    // frame, dropping the last reference removes the transfer from libcurl.
    std::shared_ptr<HttpRequest> request = HttpRequest::Start(std::move(url), timeoutSeconds);
    auto finished = WaitUntil([request] { return request->Poll(); });
    co_await finished;
    co_return request->Response();
}

}  // namespace fg
