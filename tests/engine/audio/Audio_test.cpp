/*
 * Checks the bookkeeping of sounds through what the world's Audio and its recorder report, not by
 * listening. A source or a point one-shot starts a voice in Audio, world steps of 0.1 s move it
 * along, and the recorder keeps the events and the voices' output values. Starting and stopping
 * show at once, but the first step after a start does not move the clip, so tests run one frame
 * more than the length asks for.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace eng {
namespace {

constexpr double kFrame = 0.1;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // The number is the length in seconds, and the first name is the one that events report.
    shot = Audio::Of(world).clips().Add({"Shot", 0.5f, "shot", {}});
    music = Audio::Of(world).clips().Add({"Music", 2.0f, "music", {}});
  }

  // Play-on-awake is off unless asked for, so that a test hears only the sounds it starts itself.
  AudioSource& Source(const std::string& name, bool playOnAwake = false) {
    GameObject& object = world.CreateObject(name);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.playOnAwake = playOnAwake;
    return source;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  const std::vector<AudioEvent>& events() { return Audio::Of(world).recorder()->events(); }

  World world;
  AudioClipRef shot, music;
};

TEST_F(AudioTest, AClipStopsPlayingAfterItsLengthAtItsPitch) {
  struct Case {
    float pitch;
    int framesPlaying;  // frames of 0.1 s after the one it started in
  };
  // The frames are length / pitch / 0.1 s: 0.5 s at pitch 1 takes 5, and at pitch 0.5 it lasts 1 s
  // and takes 10.
  const Case cases[] = {{1, 5}, {2, 3}, {0.5f, 10}};  // 0.5 s at pitch 2 ends within the third frame
  for (const Case& c : cases) {
    AudioSource& source = Source("Gun");
    source.clip = shot;
    source.pitch = c.pitch;
    source.Play();
    world.Step(kFrame);  // the start frame does not count
    int frames = 0;
    // The cap turns a clip that never ends into a failed comparison instead of a hang.
    while (source.isPlaying() && frames < 100) {
      world.Step(kFrame);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesPlaying) << "pitch " << c.pitch;
  }
}

TEST_F(AudioTest, ALoopingClipKeepsPlayingAndWraps) {
  AudioSource& source = Source("Engine");
  source.clip = music;
  source.loop = true;
  source.Play();
  Frames(26);  // 2.5 s after the start frame
  EXPECT_TRUE(source.isPlaying());
  // 2.5 s into a 2 s loop is 0.5 s into the second pass.
  EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, TheGlobalPauseHoldsEverySourceUntilLifted) {
  AudioSource& source = Source("Gun");
  source.clip = shot;
  source.Play();
  // The start frame and two more put the clip at 0.2 s, where the pause has to hold it.
  Frames(3);
  Audio::Of(world).SetPause(true);
  Frames(20);
  EXPECT_TRUE(source.isPlaying());  // stood still, not stopped
  EXPECT_NEAR(source.time(), 0.2f, 1e-4f);

  Audio::Of(world).SetPause(false);
  // Three frames play the 0.3 s that were left, which shows that the 20 paused frames used up none
  // of the clip.
  Frames(3);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AMenuSourceCanIgnoreTheGlobalPause) {
  AudioSource& click = Source("ButtonClick");
  click.ignoreListenerPause = true;
  Audio::Of(world).SetPause(true);
  click.PlayOneShot(shot);
  // One start frame and five of 0.1 s finish the 0.5 s clip; had the pause held this source, it
  // would still count as playing.
  Frames(6);
  EXPECT_FALSE(click.isPlaying());
}

TEST_F(AudioTest, PauseAndUnPauseASingleSource) {
  AudioSource& source = Source("Music");
  source.clip = music;
  source.Play();
  Frames(3);
  source.Pause();
  // Unlike the global pause, a source's own pause makes isPlaying false, though its position is
  // kept.
  EXPECT_FALSE(source.isPlaying());
  Frames(30);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
}

TEST_F(AudioTest, OneShotsPlayOverTheMainClipAndStopStopsThemAll) {
  AudioSource& source = Source("Launcher");
  source.volume = 0.5f;
  source.PlayOneShot(shot, 0.8f);
  EXPECT_TRUE(source.isPlaying());
  source.clip = music;
  source.Play();
  EXPECT_EQ(Audio::Of(world).voices().size(), 2u);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Stop ended two voices but records a single event.
  ASSERT_EQ(events().size(), 3u);
  EXPECT_EQ(events()[0].kind, AudioEvent::Kind::PlayOneShot);
  EXPECT_EQ(events()[0].clip, "Shot");
  EXPECT_EQ(events()[0].source, "Launcher");
  // The volume given to the one-shot is multiplied by the source's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(events()[0].volume, 0.4f);
  EXPECT_EQ(events()[1].kind, AudioEvent::Kind::Play);
  EXPECT_EQ(events()[2].kind, AudioEvent::Kind::Stop);
}

TEST_F(AudioTest, VolumePitchAndMuteFollowTheSourceWhilePlaying) {
  AudioSource& hum = Source("HelicopterSound");
  hum.clip = music;
  hum.loop = true;
  hum.Play();
  hum.pitch = 1.4f;
  hum.mute = true;
  // Pitch and mute were changed after Play; this step carries them to the voice that is already
  // sounding.
  world.Step(kFrame);

  const auto& voices = Audio::Of(world).recorder()->voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_FLOAT_EQ(voices[0].pitch, 1.4f);
  // A muted voice keeps running at volume 0 rather than being removed.
  EXPECT_FLOAT_EQ(voices[0].volume, 0);
  EXPECT_TRUE(voices[0].loop);
}

// The player's volumes: music and effects each follow their own bus, all of them the master, and
// a change reaches what already plays.
TEST_F(AudioTest, EachSourceFollowsItsBusAndTheMasterVolume) {
  AudioSource& theme = Source("Music");
  theme.clip = music;
  theme.loop = true;
  theme.volume = 0.5f;
  theme.bus = AudioBus::Music;
  AudioSource& engine = Source("Engine");
  engine.clip = music;
  engine.loop = true;
  theme.Play();
  engine.Play();
  Audio& audio = Audio::Of(world);
  audio.SetBusVolume(AudioBus::Music, 0.4f);
  audio.SetBusVolume(AudioBus::Effects, 2);  // clamped to 1
  audio.volume = 0.5f;
  world.Step(kFrame);

  const auto& voices = audio.recorder()->voices();
  ASSERT_EQ(voices.size(), 2u);
  // Source, bus and master multiply: 0.5 * 0.4 * 0.5 = 0.1.
  EXPECT_FLOAT_EQ(voices[0].volume, 0.5f * 0.4f * 0.5f);
  // The engine was given no bus or volume, so it plays at full volume on Effects; without the
  // clamp to 1 this would be 1.0.
  EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);
  audio.PlayClipAtPoint(shot, Vec3(0.0f), 0.8f);  // a point one-shot is an effect
  EXPECT_FLOAT_EQ(audio.voices().back().volume, 0.8f * 0.5f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  GameObject& object = world.CreateObject("BGMusicLoops");
  // Inactive while the source is set up, so that the clip and the loop flag are in place when
  // enabling starts it.
  object.SetActive(false);
  AudioSource& music_ = object.AddComponent<AudioSource>();
  music_.clip = music;
  music_.loop = true;
  EXPECT_FALSE(music_.isPlaying());

  object.SetActive(true);
  EXPECT_TRUE(music_.isPlaying());
  object.SetActive(false);  // "silence the music": hide the object
  EXPECT_FALSE(music_.isPlaying());
}

TEST_F(AudioTest, DestroyingASourceEndsItsSound) {
  AudioSource& source = Source("Shell");
  source.clip = music;
  source.Play();
  world.Destroy(source.gameObject());
  // The destroyed object is only gone at the end of a frame, so one step has to run before its
  // voice can be expected to end.
  world.Step(kFrame);
  EXPECT_TRUE(Audio::Of(world).voices().empty());
}

TEST_F(AudioTest, ASoundAtAPointIsRecordedAndEndsByItself) {
  Audio::Of(world).PlayClipAtPoint(shot, {1, 2, 3}, 0.7f);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].kind, AudioEvent::Kind::PlayAtPoint);
  EXPECT_EQ(events()[0].position, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(events()[0].volume, 0.7f);
  Frames(6);
  EXPECT_TRUE(Audio::Of(world).voices().empty());
}

// A missing clip is ignored by all three ways of starting a sound, and leaves no event behind
// either.
TEST_F(AudioTest, NothingToPlayDoesNothing) {
  AudioSource& source = Source("Empty");
  source.Play();
  source.PlayOneShot(nullptr);
  Audio::Of(world).PlayClipAtPoint(nullptr, {0, 0, 0});
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace eng
