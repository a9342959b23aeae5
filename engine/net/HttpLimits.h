#pragma once
// What a download may cost us. Anything from the network is outside input: every fetch has a
// deadline, a size cap and a redirect cap, and only http and https are spoken (redirects too).

#include <cstddef>

namespace eng {

struct HttpLimits {
  long timeoutMs = 15000;                  // whole transfer, connection included
  long connectTimeoutMs = 5000;
  long maxRedirects = 5;                   // a longer chain (or a loop) fails the request
  size_t maxBytes = size_t{8} << 20;       // body size cap (8 MiB); a larger body fails the request
};

}  // namespace eng
