#pragma once
// An HTTP server on 127.0.0.1 for tests, on a free port, serving what the test registers. It
// runs on its own thread from Start() until the object goes (or Stop()); slow handlers sleep in
// short steps and give up when the server stops, so stopping never waits long.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace eng::test {

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.set_read_timeout(2, 0);
    server_.set_write_timeout(2, 0);
    server_.set_keep_alive_max_count(1);
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }

  // Serves `body` with `contentType` at `path`.
  void Serve(const std::string& path, std::string body, std::string contentType = "application/octet-stream") {
    server_.Get(path, [body = std::move(body), contentType](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, contentType);
    });
  }
  // Answers `path` after `seconds` (or when the server stops, whichever is first).
  void ServeSlowly(const std::string& path, std::string body, double seconds) {
    server_.Get(path, [this, body = std::move(body), seconds](const httplib::Request&, httplib::Response& res) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (!stopping_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      res.set_content(body, "application/octet-stream");
    });
  }
  // Redirects `path` to `target` (a path on this server or any URL).
  void Redirect(const std::string& path, const std::string& target) {
    server_.Get(path, [target](const httplib::Request&, httplib::Response& res) { res.set_redirect(target); });
  }

  // Listens on a free loopback port; false when no port could be bound.
  bool Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }
  void Stop() {
    stopping_ = true;
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

}  // namespace eng::test
