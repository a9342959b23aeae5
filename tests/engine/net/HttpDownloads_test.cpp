/*
 * Runs downloads and texture requests against a real HTTP server on the loopback address. A test
 * registers what a path answers, starts a request through the world's HttpDownloads, and then
 * steps the world until the request reports that it is done, because results are taken in during
 * frames. The later checks read the body, texture or error from the handle the test kept.
 * Transfers use real time, so waiting mixes world steps with short sleeps.
 */
#include "engine/net/HttpDownloads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/TestPictures.h"
#include "engine/net/TextureRequest.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

// The server is already listening when a test body starts; the plain tests add their paths
// afterwards, before requesting them.
class HttpDownloadsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Start()); }
  void TearDown() override {
    // Connections are closed before the server stops, so stopping does not wait for them.
    world_.reset();
    server_.Stop();
  }

  HttpDownloads& downloads() { return world_->system<HttpDownloads>(); }

  // Runs frames (with a little real time between them) until `done` holds or 30 s have passed (a loaded machine is slow, a lost download never ends).
  template <class Done>
  bool StepUntil(Done done) {
    // The deadline uses the steady clock, not world time, since the server's delays are real and a
    // frame may take far less than its nominal 1/60 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world_->Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  test::LoopbackServer server_;
  // Held by pointer so that TearDown can destroy the world while the server is still running.
  std::unique_ptr<World> world_ = std::make_unique<World>();
  LogCapture log_;
};

TEST_F(HttpDownloadsTest, APictureArrivesAsATextureOfItsSize) {
  server_.Serve("/ad.png", test::SolidPng(32, 16, 255, 0, 0), "image/png");
  auto request = TextureRequest::Get(*world_, server_.Url("/ad.png"));
  // Even a quick answer cannot be complete here, because no frame has run since the request was
  // made.
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
  ASSERT_TRUE(request->texture()) << request->error();
  EXPECT_EQ(request->texture()->width, 32);
  EXPECT_EQ(request->texture()->height, 16);
  EXPECT_EQ(request->texture()->rgba[0], 255);
  EXPECT_EQ(request->texture()->name, server_.Url("/ad.png"));
}

// The 0.4 s delay leaves room for the later request to finish first. Both count as active straight
// after Get, before any step.
TEST_F(HttpDownloadsTest, SeveralDownloadsRunAtOnceAndFinishInAnyOrder) {
  server_.ServeSlowly("/slow", "slow body", 0.4);
  server_.Serve("/fast", "fast body");
  HttpRequestHandle slow = downloads().Get(server_.Url("/slow"));
  HttpRequestHandle fast = downloads().Get(server_.Url("/fast"));
  EXPECT_EQ(downloads().activeCount(), 2u);
  ASSERT_TRUE(StepUntil([&] { return fast->isDone(); }));
  EXPECT_FALSE(slow->isDone());
  EXPECT_EQ(fast->body(), "fast body");
  ASSERT_TRUE(StepUntil([&] { return slow->isDone(); }));
  EXPECT_EQ(slow->body(), "slow body");
}

TEST_F(HttpDownloadsTest, URLsThatAreNotHttpAreRefusedWithoutAFetch) {
  for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://a", "", "/local/path.png",
                                "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    HttpRequestHandle request = downloads().Get(url);
    // Refusal happens inside Get: the handle comes back finished without a world step, nothing
    // becomes active, and each of the six URLs logs one error.
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("refused"), std::string::npos);
  }
  EXPECT_EQ(downloads().activeCount(), 0u);
  EXPECT_EQ(log_.count(LogLevel::Error, "Download refused"), 6);
}

// Each case: what the server does at the path, the limits, and a part of the expected error.
struct FailureCase {
  std::string name;
  std::string path;
  HttpLimits limits;
  std::string error;
};

// Combines the existing fixture with WithParamInterface, which adds parameters to a fixture that
// is not itself a TestWithParam.
class HttpDownloadFailures : public HttpDownloadsTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  // Registers its paths before the base SetUp starts the server. The base call is needed because
  // this override replaces it, and without it nothing would be listening.
  void SetUp() override {
    server_.Redirect("/loop", "/loop");
    server_.Redirect("/to-file", "file:///etc/passwd");
    server_.Serve("/big", std::string(4096, 'x'));
    // Three seconds is ten times the 300 ms limit of the timeout case. The handler gives up when
    // the server stops, so teardown does not sit out the rest.
    server_.ServeSlowly("/hang", "late", 3);
    HttpDownloadsTest::SetUp();
  }
};

HttpLimits Limits(size_t maxBytes, long timeoutMs) {
  HttpLimits limits;
  limits.maxBytes = maxBytes;
  limits.timeoutMs = timeoutMs;
  return limits;
}

TEST_P(HttpDownloadFailures, FailWithTheirReasonAndNoBody) {
  const FailureCase& c = GetParam();
  HttpRequestHandle request = downloads().Get(server_.Url(c.path), c.limits);
  ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
  EXPECT_FALSE(request->succeeded());
  EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
  EXPECT_TRUE(request->body().empty());
}

// Each row should trip one limit only: the 4096-byte body exceeds 1000 bytes but has 5 s to
// arrive, while the hanging one has 1 MiB of room and just 300 ms. "/missing" is never registered,
// so the server answers 404. "imed out" matches either capitalisation. The names become part of
// the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpDownloadFailures,
    ::testing::Values(FailureCase{"NotFound", "/missing", {}, "HTTP 404"},
                      FailureCase{"RedirectLoop", "/loop", {}, "redirect"},
                      FailureCase{"RedirectToAFile", "/to-file", {}, "file"},
                      FailureCase{"LargerThanTheCap", "/big", Limits(1000, 5000), "larger than 1000 bytes"},
                      FailureCase{"TimedOut", "/hang", Limits(1 << 20, 300), "imed out"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Both bodies are labelled image/png, so the label cannot decide the outcome. The second is really
// 2 x 2 pixels, but its header claims 5000 x 5000, which would need 100,000,000 bytes as RGBA; the
// error quotes those claimed dimensions.
TEST_F(HttpDownloadsTest, BodiesThatAreNoPictureOrTooBigAPictureGiveNoTexture) {
  server_.Serve("/text", "<html>not a picture</html>", "image/png");
  server_.Serve("/bomb", test::PngClaiming(5000, 5000), "image/png");
  auto text = TextureRequest::Get(*world_, server_.Url("/text"));
  auto bomb = TextureRequest::Get(*world_, server_.Url("/bomb"));
  ASSERT_TRUE(StepUntil([&] { return text->isDone() && bomb->isDone(); }));
  EXPECT_FALSE(text->texture());
  EXPECT_NE(text->error().find("no picture"), std::string::npos) << text->error();
  EXPECT_FALSE(bomb->texture());
  EXPECT_NE(bomb->error().find("5000 x 5000"), std::string::npos) << bomb->error();
}

// One step of 1/60 s has to be enough although the server takes 0.2 s of real time, so the step
// itself must block until the transfer ends.
TEST_F(HttpDownloadsTest, WaitingForTransfersFinishesEachInTheFrameAfterItsStart) {
  server_.ServeSlowly("/slow", "slow body", 0.2);
  downloads().waitForTransfers = true;
  HttpRequestHandle request = downloads().Get(server_.Url("/slow"));
  world_->Step(1.0 / 60.0);
  EXPECT_TRUE(request->isDone()) << "a headless run's frame waits for it";
  EXPECT_EQ(request->body(), "slow body");
}

TEST_F(HttpDownloadsTest, ARequestNobodyHoldsIsCancelled) {
  server_.ServeSlowly("/slow", "x", 1);
  // The returned handle is dropped at the end of this statement. The transfer still counts as
  // active until the next step notices that nobody holds it.
  downloads().Get(server_.Url("/slow"));
  EXPECT_EQ(downloads().activeCount(), 1u);
  world_->Step(1.0 / 60.0);
  EXPECT_EQ(downloads().activeCount(), 0u);
}

}  // namespace
}  // namespace eng
