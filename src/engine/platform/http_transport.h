/// The transport under `Http`: one blocking exchange, on whatever thread calls it.
#pragma once

#include "engine/net/http.h"

namespace cog {

/// Holds the transport library open; every exchange must end before the last one is destroyed.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    /// Only http and https addresses are followed; certificates are checked. Never throws: a failure is
    /// the answer's `error`, and its body is then empty.
    static HttpResponse Perform(const HttpRequest& request);
};

}  // namespace cog
