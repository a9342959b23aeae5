#pragma once
// One HTTP GET in flight or finished. The caller holds it by handle and reads it once `isDone()`;
// the downloads system (HttpDownloads.h) fills it on the main thread. Dropping every handle of
// an unfinished request cancels it at the next poll.

#include <memory>
#include <string>

namespace eng {

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // True when the transfer finished with an HTTP status below 400.
  bool succeeded() const { return done_ && error_.empty(); }
  // Why the request failed ("HTTP 404", "Timeout was reached", ...); empty on success.
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  // The body received (empty after a failure).
  const std::string& body() const { return body_; }

 private:
  friend class HttpDownloads;
  void Finish(long code, std::string error) {
    responseCode_ = code;
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();
    done_ = true;
  }

  std::string url_;
  std::string body_;
  std::string error_;
  long responseCode_ = 0;
  bool done_ = false;
};

using HttpRequestHandle = std::shared_ptr<HttpRequest>;

}  // namespace eng
