#pragma once
// A picture fetched from a URL for the UI: an HTTP GET whose body is decoded into a texture once
// it arrives. Read it once `isDone()`: either `texture()` is set or `error()` says why not.
//
//   auto request = TextureRequest::Get(world, url);
//   auto done = [request] { return request->isDone(); };
//   co_await WaitUntil(done);

#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/ImageDecode.h"

namespace eng {

class World;

class TextureRequest {
 public:
  // Starts the download through the world's HttpDownloads.
  static std::shared_ptr<TextureRequest> Get(World& world, const std::string& url);

  const std::string& url() const { return http_->url(); }
  bool isDone() const { return http_->isDone(); }
  // Empty on success; the network, HTTP or decoding error otherwise.
  const std::string& error() const;
  // The decoded picture, or null.
  TextureHandle texture() const;

 private:
  explicit TextureRequest(HttpRequestHandle http) : http_(std::move(http)) {}
  void DecodeOnce() const;

  HttpRequestHandle http_;
  mutable bool decoded_ = false;
  mutable DecodedImage image_;
};

}  // namespace eng
