#pragma once
// The order of the world's systems within each frame hook (World.h lists the hooks): every
// system's order() is one of these, and a hook calls the systems that use it from the top of the
// table down. Only the order among systems sharing a hook matters.
//
//   order  system                              hooks
//   -1010  automation script (app)             BeginFrame: the actions due this frame, so that a
//                                                          key the script presses is seen this frame
//   -1000  device input (desktop)              BeginFrame: window events, devices, screen size
//    -100  activity replies (channel)          BeginFrame: the shell's replies, before game code
//     -90  downloads (net)                     BeginFrame: transfers move on, finished ones are filled
//     -80  content packs                       BeginFrame: downloaded packs are checked and loaded
//       0  physics                             FixedStep: simulate, report contacts
//     100  animation                           AfterUpdate: animators, root motion
//     200  tweens                              AfterUpdate: after animation, so a tween wins
//     300  rendering lists                     AfterUpdate: particles, line ribbons (after both)
//     400  audio                               AfterLateUpdate: sources follow their objects
//    1000  input                               BeginFrame: latches keys, axes, touches for the frame
//    1010  UI events                           BeginFrame: pointer and touch reach the UI (reads input)
//    1020  immediate-mode GUI                  BeginFrame: the GUI pass's input state
//    1030  present (desktop)                   AfterLateUpdate: draw the scene (after audio);
//                                              AfterGui: UI, overlay, present

#include <cstddef>
#include <iterator>

namespace eng::system_order {

inline constexpr int kAutomation = -1010;
inline constexpr int kDeviceInput = -1000;
inline constexpr int kActivityReplies = -100;
inline constexpr int kDownloads = -90;
inline constexpr int kContentPacks = -80;
inline constexpr int kPhysics = 0;
inline constexpr int kAnimation = 100;
inline constexpr int kTweens = 200;
inline constexpr int kRendering = 300;
inline constexpr int kAudio = 400;
inline constexpr int kInput = 1000;
inline constexpr int kUiEvents = 1010;
inline constexpr int kGui = 1020;
inline constexpr int kPresent = 1030;

// The table reads top-down: no two systems share a place.
inline constexpr int kTable[] = {kAutomation, kDeviceInput, kActivityReplies, kDownloads, kContentPacks, kPhysics, kAnimation, kTweens,
                                 kRendering,  kAudio,       kInput,           kUiEvents, kGui,      kPresent};
static_assert([] {
  for (size_t i = 1; i < std::size(kTable); ++i) {
    if (kTable[i - 1] >= kTable[i]) return false;
  }
  return true;
}());

}  // namespace eng::system_order
