/*
 * Runs HTTP GETs on one libcurl multi handle, without threads. Get sets up an easy handle with its
 * limits and queues it; Poll drives the transfers, during which WriteBody collects data, and
 * passes completed ones to Finish, which fills the caller's request and calls Remove. Each
 * Transfer shares its request with the caller, and that share count is how Poll notices abandoned
 * downloads.
 */
#include "engine/net/HttpDownloads.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/services/Log.h"

namespace eng {

struct HttpDownloads::Transfer {
  CURL* easy = nullptr;
  HttpRequestHandle request;
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// The static runs curl_global_init once per process, however many worlds create this system; a
// failure is logged again on each call.
void InitCurlOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Log::Error("libcurl could not be initialised; downloads will fail");
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<HttpDownloads::Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never grows past maxBytes. The flag lets Finish tell
  // this stop from other write errors.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // libcurl stops the transfer with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

}  // namespace

HttpDownloads::HttpDownloads(World&) {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

// Easy handles must leave the multi handle before it is cleaned up. Requests still in flight are
// dropped without being marked done.
HttpDownloads::~HttpDownloads() {
  while (!transfers_.empty()) Remove(*transfers_.back());
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpDownloads::IsHttpUrl(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.starts_with("http://") || head.starts_with("https://");
}

HttpRequestHandle HttpDownloads::Get(const std::string& url, const HttpLimits& limits) {
  auto request = std::make_shared<HttpRequest>(url);
  if (!IsHttpUrl(url)) {
    Log::Error("Download refused: \"" + url + "\" is not an http or https URL");
    request->Finish(0, "refused: only http and https URLs are fetched");
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy || !multi_) {
    if (easy) curl_easy_cleanup(easy);
    request->Finish(0, "libcurl is not available");
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = easy;
  transfer->request = request;
  transfer->maxBytes = limits.maxBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  // Rejects a body by the size the server announces; WriteBody catches one whose size isn't known
  // beforehand.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  // libcurl keeps this raw pointer. The Transfer lives on the heap, so its address holds when
  // transfers_ grows or is reordered.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "SkyPatrol/1.0");
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.push_back(std::move(transfer));
  return request;
}

void HttpDownloads::Poll() {
  if (!multi_ || transfers_.empty()) return;
  // A request nobody holds any more is cancelled rather than downloaded for no one.
  for (size_t i = transfers_.size(); i-- > 0;) {
    // A count of 1 is the transfer's own handle. Going backwards keeps the indices still to visit
    // valid when Remove erases an entry.
    if (transfers_[i]->request.use_count() == 1) Remove(*transfers_[i]);
  }
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  // Waits in slices of at most 100 ms until nothing is running; each transfer's own timeout ends
  // the loop.
  while (waitForTransfers && running > 0) {
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    curl_multi_perform(multi, &running);
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish removes the easy handle, which invalidates message, so it must not be read
    // afterwards.
    if (transfer) Finish(*transfer, message->data.result);
  }
}

void HttpDownloads::Finish(Transfer& transfer, int curlCode) {
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  std::string error;
  // Tested first, because a stop by WriteBody arrives as a plain write error that would hide the
  // real reason.
  if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
    error = "the response is larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (curlCode != CURLE_OK) {
    error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (status >= 400) {
    error = "HTTP " + std::to_string(status);
  } else if (status >= 300) {
    error = "HTTP " + std::to_string(status) + " (a redirect that was not followed)";
  }
  // Moved in before Finish, which clears the body again if there is an error.
  transfer.request->body_ = std::move(transfer.body);
  transfer.request->Finish(status, std::move(error));
  Remove(transfer);
}

// Destroys the Transfer, so the reference is dead on return and callers must be done with it.
void HttpDownloads::Remove(Transfer& transfer) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

}  // namespace eng
