#pragma once
#include <glm/glm.hpp>
#include "engine/physics/Rigidbody.h"
#include <vector>
