#include "game/signin/SignInDate.h"

#include "engine/services/Json.h"

namespace game {

ENG_JSON_ORDERED_RECORD_DEFINITION(SignInDate, dateVal, sign)

}  // namespace game
