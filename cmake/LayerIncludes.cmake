# check_layer_includes(target folder): before `target` compiles, and again whenever a file in
# `folder` changes, cmake/CheckLayerIncludes.cmake scans the folder; a forbidden include fails the
# build.
function(check_layer_includes target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.hpp" "${folder}/*.cpp")
  set(script "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake")
  set(stamp "${CMAKE_BINARY_DIR}/layer_includes/${target}.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DROOTS=${folder}" -P "${script}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${files} "${script}"
    COMMENT "Checking that ${target} includes no Bullet, SDL, GL, ImGui, stb or curl header"
    VERBATIM)
  add_custom_target(${target}_layer_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layer_includes)
endfunction()
