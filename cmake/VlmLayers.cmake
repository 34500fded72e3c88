# The layer order of the code base. A folder's libraries may link only
# libraries of folders before it in VLM_LAYER_ORDER. program/, where the
# program is put together, comes after every layer it installs; its tests/
# hold the whole-program tests, which press the dialogs of every layer.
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


# The same order for the #include lines of our sources: a file of one folder
# includes only headers of its own folder or of folders before it, and a
# file under core/ includes no header of a gui/ folder. Each exception, with
# its reason (none today):
set(VLM_INCLUDE_EXCEPTIONS "")

# The position in VLM_LAYER_ORDER of the folder a path relative to the source
# root lies in (updater/ holds two), -1 outside the layers.
function(_vlm_layer_position path out)
  string(REGEX MATCH "^(updater/)?[^/]+" folder "${path}")
  string(REGEX REPLACE "^updater/" "" folder "${folder}")
  list(FIND VLM_LAYER_ORDER "${folder}" position)
  set(${out} ${position} PARENT_SCOPE)
endfunction()

# "file:line: what is wrong" for one refused #include of File.
function(_vlm_include_fault root file include why out)
  file(READ ${root}/${file} text)
  string(REGEX MATCH "^(.*\n)?[ \t]*#[ \t]*include[ \t]*\"${include}\"" before "${text}")
  string(REGEX MATCHALL "\n" newlines "${before}")
  list(LENGTH newlines line)
  math(EXPR line "${line} + 1")
  set(${out} "${file}:${line}: #include \"${include}\": ${why}" PARENT_SCOPE)
endfunction()

# Checks every source below Root's layer folders; fails naming each refused
# #include with its file and line.
function(vlm_check_layer_includes root)
  set(globs "")
  foreach(folder IN LISTS VLM_LAYER_ORDER)
    if(folder MATCHES "^vl")
      set(folder updater/${folder})
    endif()
    list(APPEND globs ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE files RELATIVE ${root} ${globs})
  set(faults "")
  foreach(file IN LISTS files)
    set(excepted FALSE)
    foreach(exception IN LISTS VLM_INCLUDE_EXCEPTIONS)
      string(FIND "${file}" "${exception}" at)
      if(at EQUAL 0)
        set(excepted TRUE)
      endif()
    endforeach()
    if(excepted)
      continue()
    endif()
    _vlm_layer_position(${file} own)
    file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" include "${line}")
      _vlm_layer_position(${include} theirs)
      set(why "")
      if(theirs GREATER own)
        list(GET VLM_LAYER_ORDER ${theirs} later)
        list(GET VLM_LAYER_ORDER ${own} folder)
        set(why "${later} comes later in the build order than ${folder}")
      elseif(file MATCHES "/core/" AND include MATCHES "(^|/)gui/")
        set(why "a file under core/ includes no gui/ header")
      endif()
      if(why)
        _vlm_include_fault(${root} ${file} ${include} "${why}" fault)
        string(APPEND faults "\n  ${fault}")
      endif()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "These #include lines reach a folder the file may not use:${faults}")
  endif()
endfunction()
