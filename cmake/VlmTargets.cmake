# Helpers that declare the libraries, programs and tests of one folder.
#
# Every subsystem folder has core/ (plain C++, library vlm_<folder>_core),
# gui/ (Qt Widgets, vlm_<folder>_gui) and tests/ (one GoogleTest program).
# Sources are collected from the folder, so adding a file needs no edit here.
#
# Layering (VlmLayers.cmake): a folder may link only to folders before it.

configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/vlm_version.h.in
               ${PROJECT_BINARY_DIR}/generated/vlm_version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/version_marker.cpp.in
               ${PROJECT_BINARY_DIR}/generated/version_marker.cpp @ONLY)
add_library(vlm_version_marker OBJECT ${PROJECT_BINARY_DIR}/generated/version_marker.cpp)

include(${CMAKE_CURRENT_LIST_DIR}/VlmLayers.cmake)

function(_vlm_sources dir out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# AUTOMOC (CMake 3.25 with Ninja) runs moc again only when a file CMake read
# for the target's folder changed, not when a glob finds a new header, so a
# new Q_OBJECT class would link without its moc code. Reading the target's
# source list from a file that changes with the list closes that gap. Call it
# for any target made from a glob outside the helpers below.
function(vlm_track_sources target srcs)
  if(NOT CMAKE_AUTOMOC)
    return()
  endif()
  string(REPLACE ";" "\n# " text "# ${srcs}")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}\n" @ONLY)
  include(${list_file})
endfunction()

function(_vlm_common_options target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${target} PRIVATE ${VLM_WARNING_OPTIONS})
endfunction()

# The library vlm_<folder>_<kind> from the folder's <kind>/ subfolder (core or
# gui); none while that subfolder holds no sources.
function(_vlm_folder_library folder kind)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  _vlm_check_layers(${folder} ${kind} DEPS ${A_DEPS})
  _vlm_sources(${CMAKE_CURRENT_SOURCE_DIR}/${kind} srcs)
  if(NOT srcs)
    return()
  endif()
  set(lib vlm_${folder}_${kind})
  add_library(${lib} STATIC ${srcs})
  vlm_track_sources(${lib} "${srcs}")
  _vlm_common_options(${lib})
  target_link_libraries(${lib} PUBLIC ${A_DEPS})
  if(kind STREQUAL "gui")
    target_link_libraries(${lib} PUBLIC Qt6::Widgets)
    vlm_precompile(${lib} QT)
  else()
    vlm_precompile(${lib})
  endif()
endfunction()

# vlm_core_library(<folder> [DEPS libs...])
function(vlm_core_library folder)
  _vlm_folder_library(${folder} core ${ARGN})
endfunction()

# vlm_gui_library(<folder> [DEPS libs...])
function(vlm_gui_library folder)
  if(VLM_BUILD_GUI)
    _vlm_folder_library(${folder} gui ${ARGN})
  endif()
endfunction()

# vlm_platform_library(<name> [DEPS libs...]): platform/<name>/ without tests/.
# Platform libraries wrap Debian libraries and link nothing of ours.
function(vlm_platform_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  _vlm_check_layers(platform core DEPS ${A_DEPS})
  _vlm_sources(${CMAKE_CURRENT_SOURCE_DIR} srcs)
  add_library(vlm_platform_${name} STATIC ${srcs})
  vlm_track_sources(vlm_platform_${name} "${srcs}")
  _vlm_common_options(vlm_platform_${name})
  target_link_libraries(vlm_platform_${name} PUBLIC ${A_DEPS})
  vlm_precompile(vlm_platform_${name})
endfunction()

# Test cases of the programs without windows that start a server, a program or
# a long fuzz run (GoogleTest filter patterns): they carry the label "slow".
set(VLM_SLOW_TESTS "*FuzzSmoke*:*Ftp*:*Php*:*Publish*:*Upload*:*Program*:*Tool.*:SampleSite.*:*WebChecks.*:BuildDrivers.*:CentralAdmin*:ShellSession.*:UnzipAll.*:PageTableStoreFile.*")

# vlm_tests(<name> [DIR dir] [EXCLUDE regex] [LIBS libs...] [GUI] [SLOW_SHARDS n]):
# one GoogleTest program from DIR (default: tests/ of the current folder),
# without the sources whose path matches EXCLUDE (two programs sharing a
# folder), run by CTest as a whole, or with SLOW_SHARDS as n slow tests side
# by side. GUI tests are skipped when the GUI is not built.
function(vlm_tests name)
  if(NOT VLM_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "GUI" "DIR;EXCLUDE;SLOW_SHARDS" "LIBS" ${ARGN})
  if(A_GUI AND NOT VLM_BUILD_GUI)
    return()
  endif()
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/fixtures/")
  if(A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  set(exe vlm_${name}_tests)
  add_executable(${exe} ${srcs})
  vlm_track_sources(${exe} "${srcs}")
  _vlm_common_options(${exe})
  target_link_libraries(${exe} PRIVATE ${A_LIBS} vlm_version_marker vlm_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  if(A_GUI)
    target_link_libraries(${exe} PRIVATE Qt6::Test Qt6::Widgets)
    vlm_precompile(${exe} QT TEST)
  else()
    vlm_precompile(${exe} TEST)
  endif()
  vlm_test_compile_options(${exe})
  target_compile_definitions(${exe} PRIVATE VLM_FIXTURES_DIR="${A_DIR}/fixtures/")
  # Tests read the shipped files as the build assembles them.
  add_dependencies(${exe} vlm_program_data)
  if(A_SLOW_SHARDS)
    vlm_add_test_program(${exe} ALL_SLOW SHARDS ${A_SLOW_SHARDS})
  elseif(A_GUI)
    vlm_add_test_program(${exe} ALL_SLOW)
  else()
    vlm_add_test_program(${exe} SLOW "${VLM_SLOW_TESTS}")
  endif()
endfunction()

# vlm_program(<name> SOURCES ... [DEPS ...] [INSTALL]): an executable with the
# version marker, built into the build tree's program folder (bin/) so it finds
# the program data beside it. INSTALL puts it into the installed program folder
# and links it from <prefix>/bin/.
function(vlm_program name)
  cmake_parse_arguments(A "INSTALL" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _vlm_common_options(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} vlm_version_marker)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VLM_PROGRAM_DIR})
  add_dependencies(${name} vlm_program_folder)
  if(A_INSTALL)
    install(TARGETS ${name} RUNTIME DESTINATION ${VLM_INSTALL_DIR})
    install(CODE "
      set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
      file(MAKE_DIRECTORY \"\${bin}\")
      file(CREATE_LINK ../${VLM_INSTALL_DIR}/${name} \"\${bin}/${name}\" SYMBOLIC)")
  endif()
endfunction()
