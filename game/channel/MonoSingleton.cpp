#include "game/channel/MonoSingleton.h"

namespace game::detail {

namespace {
struct SingletonIds {
  int last = 0;
};
}  // namespace

int NextSingletonInstanceId() { return ++eng::RunState::Current().Get<SingletonIds>().last; }

}  // namespace game::detail
