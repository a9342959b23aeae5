# The standard library and GLM headers that nearly every file of the program includes are parsed
# once per library instead of once per file. The program's own headers stay out of it, so a change
# to one of them recompiles only the files that include it.
set(SKYPATROL_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <span> <string>
  <string_view> <utility> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
function(skypatrol_precompile target)
  target_precompile_headers(${target} PRIVATE ${SKYPATROL_PRECOMPILED_HEADERS})
endfunction()
