#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/Content.h"
#include "content/catalog/Levels.h"
#include "content/catalog/Worlds.h"

namespace app {

namespace {

// Accepts finite numbers above `minimum` (or equal to it when `inclusive`), with a message a player
// can act on: "inf" and "nan" read as numbers but no run can use them.
CLI::Validator NumberAbove(double minimum, bool inclusive) {
  const std::string expected = std::string("a number ") + (inclusive ? ">= " : "> ") + CLI::detail::to_string(minimum);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        const bool parsed = error == std::errc() && stop == end && std::isfinite(value);
        if (parsed && (inclusive ? value >= minimum : value > minimum)) return {};
        return "expected " + expected + ", got " + text;
      },
      expected.substr(2));
}

// Whole decimal numbers from `minimum` to `maximum` (the largest T unless given). A value past that
// is refused rather than clamped, a sign on an unsigned value rather than wrapped around, and the
// text is written back without leading zeros, which CLI11 would read as octal.
template <class T>
CLI::Validator WholeNumberFrom(T minimum, T maximum = std::numeric_limits<T>::max()) {
  const std::string expected = "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end || value < minimum || value > maximum) {
          return "expected " + expected + ", got " + text;
        }
        text = std::to_string(value);
        return {};
      },
      expected.substr(2));
}

// A local date, optionally with a time of day: what the calendar believes "now" is.
CLI::Validator LocalMoment() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (eng::LocalDateTime::Parse(text)) return {};
        return "expected a date YYYY-MM-DD or YYYY-MM-DDTHH:MM, got " + text;
      },
      "");
}

ChannelKind ChannelFromName(const std::string& name) {
  if (name == "shell") return ChannelKind::Shell;
  if (name == "none") return ChannelKind::None;
  return ChannelKind::Record;
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  ProgramOptions o;
  std::string dataDir, script, dumpState, screenshot, channel, today, quality;
  double seconds = 0;
  uint64_t seed = 0;

  CLI::App cli{"Sky Patrol: fly, drive and fight through levels against the clock.", "skypatrol"};
  cli.add_flag("--headless", o.headless, "No window, no GL, no sound device; same game loop");
  cli.add_flag("--debug", o.debug, "Developer controls on the gameplay HUD (a button that completes the current objective)");
  cli.add_option("--data-dir", dataDir, "Persistent data directory (progress file, preferences store, settings file)")
      ->type_name("DIR");
  cli.add_option("--scene", o.scene, "Start in this scene instead of build index 0")->type_name("NAME");
  // A level past the last one has nothing to play: refused like any other bad value.
  cli.add_option("--level", o.level, "Set the chosen level (1 = the first) before the first scene loads")
      ->transform(WholeNumberFrom<int>(1, content::catalog::LevelCount()))
      ->type_name("N");
  CLI::Option* secondsOption =
      cli.add_option("--seconds", seconds, "Stop after S seconds of simulated real time")
                                     ->check(NumberAbove(0, true))
                                     ->type_name("S");
  CLI::Option* frameTimeOption =
      cli.add_option("--frame-time", o.frameTime,
                     "Fixed frame duration (headless default 1/60 s; given, a windowed run steps by it too)")
      ->check(NumberAbove(0, false))
      ->type_name("T");
  cli.add_option("--script", script, "Automation script (JSON lines)")->type_name("FILE");
  CLI::Option* channelOption = cli.add_option("--channel", channel, "shell | record | none (headless default: record)")
                                   ->check(CLI::IsMember({"shell", "record", "none"}))
                                   ->type_name("KIND");
  CLI::Option* seedOption =
      cli.add_option("--seed", seed, "Seed of the game's random source (headless runs use a fixed default)")
          ->transform(WholeNumberFrom<uint64_t>(0))
          ->type_name("N");
  CLI::Option* todayOption =
      cli.add_option("--today", today, "Fix the local date (and time, default 12:00) for this run")
          ->check(LocalMoment())
          ->type_name("YYYY-MM-DD[THH:MM]");
  cli.add_option("--dump-state", dumpState, "At exit, write a JSON snapshot of the game's state")->type_name("FILE");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame (windowed runs)")->type_name("FILE");
  // Not checked here: an unknown preset is reported by the run, which plays on with the settings' one.
  CLI::Option* qualityOption =
      cli.add_option("--quality", quality,
                     "Render quality preset for this run: " + content::QualityPresetNames() + " (default: the settings, " +
                         std::string(content::catalog::kDefaultQuality) + ")")
          ->type_name("PRESET");
  CLI::Option* fullscreenOption =
      cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen (F11 toggles; default: the settings)");
  CLI::Option* widthOption = cli.add_option("--width", o.width, "Window width in pixels (default: the settings, 1280)")
                                 ->transform(WholeNumberFrom<int>(1))
                                 ->type_name("PX");
  CLI::Option* heightOption = cli.add_option("--height", o.height, "Window height in pixels (default: the settings, 720)")
                                  ->transform(WholeNumberFrom<int>(1))
                                  ->type_name("PX");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here too, with exit code 0; every real error becomes one usage code.
    const int code = cli.exit(e, out, err);
    return {std::nullopt, code == 0 ? 0 : kUsageExitCode};
  }

  o.dataDir = dataDir;
  o.script = script;
  o.dumpState = dumpState;
  o.screenshot = screenshot;
  if (secondsOption->count() > 0) o.seconds = seconds;
  o.fixedWindowedFrames = frameTimeOption->count() > 0;
  if (channelOption->count() > 0) o.channel = ChannelFromName(channel);
  if (seedOption->count() > 0) o.seed = seed;
  if (todayOption->count() > 0) o.today = eng::LocalDateTime::Parse(today);
  if (qualityOption->count() > 0) o.quality = quality;
  o.fullscreenGiven = fullscreenOption->count() > 0;
  o.sizeGiven = widthOption->count() > 0 || heightOption->count() > 0;
  return {o, 0};
}

}  // namespace app
