#include "game/channel/MonoSingleton.h"

namespace game::detail {

int NextSingletonInstanceId() {
  static int next = 0;
  return ++next;
}

}  // namespace game::detail
