#pragma once
// HTTP GET as an awaitable task on the frame loop.
#include <string>

#include "engine/core/Task.hpp"
#include "engine/io/HttpRequest.hpp"

namespace fg {

class Http {
public:
    /// GETs `url` (http, https or file) with a time-out over the whole transfer. The transfer is
    /// moved on once per frame by the wait's predicate, so the frame never blocks. The result
    /// always arrives on a later frame; a failed request (no connection, time-out, a non-2xx
    /// status, a bad address) comes back with ok=false and its error instead of throwing. A routine
    /// stopped while waiting cancels its request. Main thread.
    static Task<HttpResponse> Get(std::string url, double timeoutSeconds);
};

}  // namespace fg
