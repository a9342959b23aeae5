// A second file's private run-wide holder, named as the one in RunState_test.cpp is.
#include "engine/core/RunState.h"

namespace {

struct Holder {
  double other = 2.5;
};

}  // namespace

double& OtherFileHolderValue() { return eng::RunState::Current().Get<Holder>().other; }
