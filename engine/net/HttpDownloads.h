#pragma once
// HTTP downloads on libcurl's multi interface, polled once per frame on the main thread: no
// worker threads, no locks, and results appear between frames like any other state change.
// Several requests run at once and finish in any order.
//
// Refused at once (the request is done with an error and an error line is logged): URLs whose
// scheme is not http or https. TLS certificates and host names are verified. Each request has
// the limits of HttpLimits.h; breaking one fails the request with its reason.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/net/HttpLimits.h"
#include "engine/net/HttpRequest.h"

namespace eng {

class HttpDownloads : public WorldSystem {
 public:
  // When set, each poll waits until every transfer in flight has finished (each is still bounded
  // by its own limits), so a download completes in the same frame of every run: headless runs
  // stay deterministic. Default false: the frame never waits for the network.
  bool waitForTransfers = false;

  explicit HttpDownloads(World&);
  ~HttpDownloads() override;
  HttpDownloads(const HttpDownloads&) = delete;
  HttpDownloads& operator=(const HttpDownloads&) = delete;

  int order() const override { return system_order::kDownloads; }
  void BeginFrame(World&) override { Poll(); }

  // Starts a GET of `url`. The handle is done at once when the URL is refused.
  HttpRequestHandle Get(const std::string& url, const HttpLimits& limits = {});
  // Moves the transfers on without blocking and finishes those that completed.
  void Poll();
  size_t activeCount() const { return transfers_.size(); }

  // True when `url` starts with http:// or https:// (any case).
  static bool IsHttpUrl(const std::string& url);

  struct Transfer;  // one easy handle and what it received (HttpDownloads.cpp)

 private:
  void Finish(Transfer& transfer, int curlCode);
  void Remove(Transfer& transfer);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace eng
