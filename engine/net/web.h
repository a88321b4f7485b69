// Web requests: GET of text or bytes, asynchronous, completed on the main thread. The frame loop
// calls poll() once a frame; it never blocks. Addresses may be http:// and https://, and local
// files (file:// or an absolute path) inside the streaming assets or the data folder, which
// the android profile fetches like a web source. Main thread only.
#pragma once

#include "engine/net/web_request.h"

#include <string>

namespace engine::web {

// Starts a request. It is never done before the next poll(), even when its outcome is known
// at once (a local file, an offline device, an address that may not be fetched).
WebRequestPtr get(std::string url, const WebLimits& limits);
WebRequestPtr get(std::string url); // with default_limits()

const WebLimits& default_limits();
void set_default_limits(const WebLimits& limits);

// Moves every transfer on as far as it can go without waiting and marks finished ones done.
void poll();

// Requests started and not yet done.
int in_flight();

// Ends every request (done, with the error "aborted"), restores the default limits and
// reports the internet reachable again.
void reset();

} // namespace engine::web
