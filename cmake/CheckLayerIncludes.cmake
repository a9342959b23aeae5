# Refuses Bullet, SDL, OpenGL, ImGui, stb, curl, Recast/Detour and FFmpeg headers in the folders given as ROOTS (a list).
# The game and its content build on the engine's own types; only the engine touches these
# libraries (and only engine/desktop the window, GL and ImGui ones).
#   cmake -DROOTS="<dir>;<dir>" -P CheckLayerIncludes.cmake
# Prints one line per offending include and fails when there is any.

set(FORBIDDEN
  "^bullet/" "^BulletCollision/" "^BulletDynamics/" "^BulletSoftBody/" "^LinearMath/" "^bt[A-Z][A-Za-z0-9_]*\\.h$"
  "^SDL2?/" "^SDL\\.h$" "^SDL_[A-Za-z0-9_]*\\.h$"
  "^GL/" "^GLES[0-9]*/" "^epoxy/" "^glad/"
  "^imgui" "^backends/imgui"
  "^stb/" "^stb_[a-z_]*\\.h$" "^curl/"
  "^Recast[A-Za-z]*\\.h$" "^Detour[A-Za-z]*\\.h$"
  "^libav[a-z]*/" "^libsw[a-z]*/")

set(found 0)
foreach(root IN LISTS ROOTS)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/*.h" "${root}/*.hpp" "${root}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
      foreach(pattern IN LISTS FORBIDDEN)
        if(header MATCHES "${pattern}")
          message(STATUS "${file}: includes <${header}>: game/ and content/ use the engine's types, "
                         "not its libraries")
          math(EXPR found "${found} + 1")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(found GREATER 0)
  message(FATAL_ERROR "${found} forbidden include(s): move that code into engine/ behind an engine type")
endif()
