/*
 * Puts off decoding until someone asks: the first error() or texture() call after the download
 * ends runs DecodeOnce, and later calls reuse its result. Before that both come back empty, so an
 * empty error alone does not mean success.
 */
#include "engine/net/TextureRequest.h"

#include "engine/core/World.h"
#include "engine/net/HttpDownloads.h"

namespace eng {

std::shared_ptr<TextureRequest> TextureRequest::Get(World& world, const std::string& url) {
  return std::shared_ptr<TextureRequest>(new TextureRequest(world.system<HttpDownloads>().Get(url)));
}

void TextureRequest::DecodeOnce() const {
  if (decoded_ || !http_->isDone()) return;
  // Set before either outcome, so a failure is kept and not tried again.
  decoded_ = true;
  if (!http_->succeeded()) {
    image_.error = http_->error();
    return;
  }
  image_ = DecodeImage(http_->body(), http_->url());
}

const std::string& TextureRequest::error() const {
  DecodeOnce();
  return image_.error;
}

TextureHandle TextureRequest::texture() const {
  DecodeOnce();
  return image_.texture;
}

}  // namespace eng
