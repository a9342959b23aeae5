/*
 * Sets time and sound running again, runs the start-up step, then changes scene after the wait.
 */
#include "game/flow/Nimbo_SplashScreen.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/flow/StartupStep.h"

namespace game {

void Nimbo_SplashScreen::Start() {
  // A time scale left at 0 would keep the wait from ending.
  world().time().timeScale = 1;
  eng::Audio::Of(world()).SetPause(false);
  StartupStep::Run();
  StartCoroutine(WaitThenLoad());
}

eng::Routine Nimbo_SplashScreen::WaitThenLoad() {
  co_await eng::WaitForSeconds(WaitTime);
  world().LoadScene(SceneName(NextScene));
}

}  // namespace game
