# The layer order of the code base. A folder's libraries may link only
# libraries of folders before it in VLM_LAYER_ORDER. program/, where the
# program is put together, comes after every layer it installs; the
# whole-program tests in shell/gui/tests/ link it and are no layer library.
# Kept apart from VlmTargets.cmake so a script test can run the check on its
# own.

set(VLM_LAYER_ORDER
    platform foundation document site imaging content editor generation shell publishing
    properties commands plugins specialpages templates vlmutils vltools program tools bench)

function(_vlm_layer_of target out)
  set(layer "")
  if(target MATCHES "^vlm_platform_")
    set(layer platform)
  elseif(target MATCHES "^vlm_testsupport")
    set(layer foundation)
  elseif(target MATCHES "^vlm_([a-z]+)_(core|gui)$")
    set(layer ${CMAKE_MATCH_1})
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

function(_vlm_check_layers self_layer kind)
  cmake_parse_arguments(C "" "" "DEPS" ${ARGN})
  list(FIND VLM_LAYER_ORDER ${self_layer} self_pos)
  foreach(dep IN LISTS C_DEPS)
    if(kind STREQUAL "core" AND dep MATCHES "_gui$")
      message(FATAL_ERROR "${self_layer} core must not link the GUI library ${dep}")
    endif()
    _vlm_layer_of(${dep} dep_layer)
    if(dep_layer STREQUAL "")
      continue()
    endif()
    list(FIND VLM_LAYER_ORDER ${dep_layer} dep_pos)
    if(dep_pos GREATER self_pos)
      message(FATAL_ERROR "${self_layer} must not link ${dep}: ${dep_layer} comes later in the build order, "
                          "and a folder links only folders before it (no exceptions: a routine a lower "
                          "layer needs lives in that layer)")
    endif()
  endforeach()
endfunction()
