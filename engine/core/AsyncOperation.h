#pragma once
// Progress of an asynchronous scene load. Held by the caller as a shared pointer; the world
// updates it at the end of each frame.

namespace eng {

struct AsyncOperation {
  float progress = 0;        // 0..1; stays at 0.9 while activation is not allowed
  bool isDone = false;       // the new scene has replaced the old one
  bool allowSceneActivation = true;
};

}  // namespace eng
