// The video player on the demonstration clip (data/videos/demonstration.mp4: 40 pictures at 10 a
// second, 192 x 108, a frame counter in the picture): the picture follows the clock and nothing
// else, pause, stop, loop and the end of the clip, and files that cannot be played.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TempDirectory.h"
#include "engine/video/VideoPlayer.h"

namespace eng {
namespace {

const std::string kClip = std::string(SKYPATROL_SOURCE_DIR) + "/data/videos/demonstration.mp4";
constexpr int kClipFrames = 40;

class VideoPlayerTest : public ::testing::Test {
 protected:
  // Sets the file and looping before any world step. Nothing here calls Play: the tests rely on
  // the clip starting by itself once the world is stepped.
  VideoPlayer& Player(const std::string& file, bool loop = false) {
    VideoPlayer& player = world_.CreateObject("Video").AddComponent<VideoPlayer>();
    player.url = file;
    player.isLooping = loop;
    return player;
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world_.Step(dt);
  }
  // Returns a copy, so a picture can be compared after the texture has changed or the player is
  // destroyed. Without a texture the result is empty.
  static std::vector<uint8_t> Pixels(const VideoPlayer& player) {
    return player.texture() ? player.texture()->rgba : std::vector<uint8_t>{};
  }

  // Declared before the world, so it is capturing when the world is built and is still there when
  // the world is destroyed.
  LogCapture log_;
  World world_;
};

TEST_F(VideoPlayerTest, ThePictureFollowsTheClockOneFrameAtATime) {
  VideoPlayer& player = Player(kClip);
  Frames(1);
  ASSERT_TRUE(player.texture()) << "the first picture is there once it plays";
  EXPECT_EQ(player.texture()->width, 192);
  EXPECT_EQ(player.texture()->height, 108);
  EXPECT_EQ(player.texture()->rgba.size(), 192u * 108u * 4u);
  EXPECT_DOUBLE_EQ(player.frameRate(), 10.0);
  std::vector<uint8_t> previous = Pixels(player);
  uint32_t version = player.texture()->version;
  for (int step = 1; step <= 12; ++step) {
    Frames(6);  // 0.1 s: one picture further
    EXPECT_EQ(player.frame(), step);
    // The version must rise by exactly one, which catches both a missed picture and a needless
    // upload of the same one in the five steps between.
    EXPECT_EQ(player.texture()->version, version + 1) << "one new picture per tenth of a second";
    EXPECT_NE(Pixels(player), previous) << "picture " << step << " differs from the one before";
    previous = Pixels(player);
    version = player.texture()->version;
  }
}

TEST_F(VideoPlayerTest, TheSamePictureAtTheSameClockHoweverTheClockGotThere) {
  VideoPlayer& stepped = Player(kClip);
  Frames(103);  // 1.7167 s in sixtieths: every picture up to 17 in turn
  const std::vector<uint8_t> steppedPixels = Pixels(stepped);
  EXPECT_EQ(stepped.frame(), 17);
  world_.Destroy(stepped.gameObject());
  VideoPlayer& jumped = Player(kClip);
  // A step of zero length lets the player start without moving the clock. The steps after it add
  // up to 6 * 0.25 + 0.2167 = 1.7167 s, the same time as 103 sixtieths.
  Frames(1, 0.0);
  Frames(6, 0.25);  // two or three pictures a step, the ones between skipped
  Frames(1, 0.2167);
  EXPECT_EQ(jumped.frame(), 17);
  EXPECT_EQ(Pixels(jumped), steppedPixels);
}

// Both clips reach picture 5 after half a second. The real-time one then runs through the pause
// and the freeze as well, so after 1.5 s it is at picture 15.
TEST_F(VideoPlayerTest, PauseHoldsThePictureAndGameTimeStandsStillWhenTheGameIsFrozen) {
  VideoPlayer& game = Player(kClip);
  VideoPlayer& real = Player(kClip);
  real.timeReference = VideoTimeReference::RealTime;
  Frames(30);
  game.Pause();
  Frames(30);
  EXPECT_TRUE(game.isPaused());
  EXPECT_EQ(game.frame(), 5);
  // Play after Pause resumes where the clip was; starting over would show up below as picture 0
  // instead of 5.
  game.Play();
  world_.time().timeScale = 0;
  Frames(30);
  EXPECT_EQ(game.frame(), 5) << "frozen game: the game-time clip waits";
  EXPECT_EQ(real.frame(), 15) << "the real-time clip plays on";
}

// The clip lasts 4 s, so the looping player passes its end at 4 s and 8 s and is 1.5 s into the
// third pass at the finish, on picture 15. The event also fires for a player that does not loop,
// once.
TEST_F(VideoPlayerTest, AClipPlaysToItsEndOnceOrLoopsAndSaysSoEachTime) {
  VideoPlayer& once = Player(kClip);
  VideoPlayer& loop = Player(kClip, true);
  int onceEnds = 0, loopEnds = 0;
  once.loopPointReached.AddListener([&](VideoPlayer&) { ++onceEnds; });
  loop.loopPointReached.AddListener([&](VideoPlayer&) { ++loopEnds; });
  Frames(60 * 9 + 30);  // 9.5 s: two passes and a half
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.frame(), kClipFrames - 1) << "the last picture stays";
  EXPECT_EQ(once.frameCount(), kClipFrames);
  EXPECT_EQ(onceEnds, 1);
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_EQ(loopEnds, 2);
  EXPECT_EQ(loop.frame(), 15);
}

TEST_F(VideoPlayerTest, StopLetsTheTextureGoAndPlayStartsOverFromTheFirstPicture) {
  VideoPlayer& player = Player(kClip);
  Frames(1);
  const std::vector<uint8_t> first = Pixels(player);
  // Moves well past the first picture, so the comparison at the end can only hold if Play went
  // back to the start.
  Frames(60);
  player.Stop();
  EXPECT_FALSE(player.texture());
  EXPECT_EQ(player.frame(), -1);
  // No world step follows, so Play itself must have the first picture ready when it returns.
  player.Play();
  EXPECT_EQ(player.frame(), 0);
  EXPECT_EQ(Pixels(player), first);
}

// One way for a file to be unplayable. The file is made by a function because its folder exists
// only while the test runs; a plain function pointer is enough, as the lambdas in the list capture
// nothing.
struct BadFile {
  // Becomes the last part of the test's name, so it may hold only letters and digits.
  const char* name;
  // Writes the file into `folder` and returns its path.
  std::string (*make)(const std::filesystem::path& folder);
};

std::string Write(const std::filesystem::path& path, const std::string& bytes) {
  files::WriteAtomic(path.string(), bytes);
  return path.string();
}

// Adds only the parameter interface, since the base fixture already derives from the test class
// and a second copy of that would be ambiguous.
class UnplayableFileTest : public VideoPlayerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnplayableFileTest, IsOneErrorLineAndAnEmptyTexture) {
  test::TempDirectory folder;
  VideoPlayer& player = Player(GetParam().make(folder.path()));
  int errors = 0;
  // Attached before the first frame, because a report sent earlier would not be counted.
  player.errorReceived.AddListener([&](const std::string&) { ++errors; });
  Frames(120);
  // Asking again after the failure must not try the file anew: the log line and the event both
  // stay at one.
  player.Play();
  EXPECT_FALSE(player.texture());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(player.failed());
  EXPECT_EQ(log_.count(LogLevel::Error, "cannot be played"), 1);
  EXPECT_EQ(errors, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableFileTest,
    ::testing::Values(
        BadFile{"Missing", [](const std::filesystem::path& f) { return (f / "absent.mp4").string(); }},
        BadFile{"Empty", [](const std::filesystem::path& f) { return Write(f / "empty.mp4", ""); }},
        BadFile{"Text", [](const std::filesystem::path& f) { return Write(f / "notes.mp4", "not a video at all\n"); }},
        BadFile{"CutShort", [](const std::filesystem::path& f) {
                  // Keeps the first 600 bytes of the real clip, so the file begins like a proper
                  // one and then breaks off.
                  return Write(f / "cut.mp4", files::ReadAll(kClip).value_or("").substr(0, 600));
                }},
        BadFile{"NoFileSet", [](const std::filesystem::path&) { return std::string(); }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(VideoPlayerTest, ADamagedMiddleNeverCrashesAndPlaysTheSameWayEachTime) {
  test::TempDirectory folder;
  std::string bytes = files::ReadAll(kClip).value_or("");
  // Stops here if the clip could not be read, which gives an empty string, and keeps the indices
  // below within the data.
  ASSERT_GT(bytes.size(), 20000u);
  // Changes every seventh byte from 9000 up to 13000 and leaves both ends of the file intact. XOR
  // with a nonzero value alters each byte it touches, and does so identically in every run.
  for (size_t i = 9000; i < 13000; i += 7) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
  const std::string path = Write(folder.path() / "damaged.mp4", bytes);
  std::vector<int64_t> frames[2];
  for (auto& seen : frames) {
    VideoPlayer& player = Player(path);
    // 300 steps are 5 s, longer than the 4 s clip, so the recording covers the damage and what
    // follows it. Only the two recordings are compared; no particular picture numbers are
    // required.
    for (int i = 0; i < 300; ++i) {
      Frames(1);
      seen.push_back(player.frame());
    }
    world_.Destroy(player.gameObject());
  }
  EXPECT_EQ(frames[0], frames[1]);
}

}  // namespace
}  // namespace eng
