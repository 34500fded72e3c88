# What keeps a full build cheap on a small machine: a compiler cache, the
# fastest linker installed, split debug info, precompiled headers and
# unoptimised test programs. Everything is on by default, so a new clone gets
# it without asking; each piece can be switched off for a build that checks
# the headers stand on their own (VLM_PRECOMPILED_HEADERS=OFF).

# The compiler cache lives in the user's cache folder (ccache's default), so a
# second build of another clone on the same machine reuses it. Paths below the
# source folder are hashed relative to it, so two clones share their entries.
find_program(VLM_CCACHE ccache)
if(VLM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${VLM_CCACHE})
endif()

# Linking the test programs, each with Qt, is a large share of an incremental
# build; mold and lld link them several times faster than the default linker.
if(NOT DEFINED VLM_LINKER)
  set(chosen "")
  foreach(candidate IN ITEMS mold lld gold)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -fuse-ld=${candidate} -Wl,--version
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0)
      set(chosen ${candidate})
      break()
    endif()
  endforeach()
  set(VLM_LINKER "${chosen}" CACHE STRING "Linker passed as -fuse-ld= (empty: the compiler's default)")
endif()
if(VLM_LINKER)
  add_link_options(-fuse-ld=${VLM_LINKER})
  message(STATUS "Linker: ${VLM_LINKER}")
endif()

# Debug info in .dwo files beside the objects: the linker no longer copies it.
add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-gsplit-dwarf>)

option(VLM_PRECOMPILED_HEADERS "Precompile the headers most files include" ON)
option(VLM_OPTIMIZE_TESTS "Compile the test programs with the build type's optimisation" OFF)

# Several source files of a target compiled as one: the headers they share
# are read and their templates instantiated once per batch instead of once
# per file. File-local names must therefore differ between the files of one
# target (give helpers in an anonymous namespace names of their own).
option(VLM_UNITY_BUILD "Compile the files of each target in batches" ON)
set(VLM_UNITY_BATCH_SIZE 16 CACHE STRING "Source files per unity batch")
set(CMAKE_UNITY_BUILD ${VLM_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VLM_UNITY_BATCH_SIZE})
if(VLM_UNITY_BUILD)
  # Inside a batch a source file is an included file, so GCC would warn about
  # every class that holds a type from the file's anonymous namespace.
  add_compile_options(-Wno-subobject-linkage)
endif()

set(VLM_PCH_STD <string> <string_view> <vector> <filesystem> <algorithm> <functional>
                <optional> <memory> <map> <array> <cstdint> <cstdio> <cstdlib>)
set(VLM_PCH_QT <QString> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
               <QCheckBox> <QVBoxLayout> <QHBoxLayout> <QFormLayout> <QAction> <QMenu>
               <QToolButton> <QSpinBox> <QApplication> <QPainter> <QImage>)
set(VLM_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# A precompiled header takes as long to build as several source files, so
# each kind of target compiles it once, in a small host target with the same
# options, and every target of that kind reuses it. Kinds differ in the
# headers (Qt, GoogleTest) and in the optimisation level, which a
# precompiled header must share with the files that use it.
# Position-independent code everywhere, as Qt asks of the targets that link
# it, so one precompiled header fits targets with and without Qt. Qt adds
# -fPIC to programs as well, so test programs all take -fPIC.
set(_vlm_pch_dir ${CMAKE_CURRENT_LIST_DIR}/pch)
if(VLM_PRECOMPILED_HEADERS)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
function(_vlm_pch_host kind)
  if(NOT VLM_PRECOMPILED_HEADERS OR TARGET vlm_pch_${kind})
    return()
  endif()
  cmake_parse_arguments(A "QT;TEST" "" "" ${ARGN})
  if(A_TEST)
    add_executable(vlm_pch_${kind} ${_vlm_pch_dir}/pch_host.cpp)
  else()
    add_library(vlm_pch_${kind} OBJECT ${_vlm_pch_dir}/pch_host.cpp)
  endif()
  set_target_properties(vlm_pch_${kind} PROPERTIES UNITY_BUILD OFF)
  target_compile_options(vlm_pch_${kind} PRIVATE ${VLM_WARNING_OPTIONS})
  set(headers ${VLM_PCH_STD})
  if(A_QT)
    target_link_libraries(vlm_pch_${kind} PRIVATE Qt6::Widgets)
    list(APPEND headers ${VLM_PCH_QT})
  endif()
  if(A_TEST)
    target_link_libraries(vlm_pch_${kind} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    list(APPEND headers ${VLM_PCH_TEST})
    vlm_test_compile_options(vlm_pch_${kind})
  endif()
  target_precompile_headers(vlm_pch_${kind} PRIVATE ${headers})
endfunction()

# Test code is thin glue around the libraries it calls; optimising it costs
# more compile time than the tests ever win back.
function(vlm_test_compile_options target)
  if(NOT VLM_OPTIMIZE_TESTS)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(VLM_PRECOMPILED_HEADERS)
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
endfunction()

# vlm_precompile(<target> [QT] [TEST]): the target reuses the precompiled
# standard headers, with QT also Qt Widgets', with TEST GoogleTest's.
function(vlm_precompile target)
  if(NOT VLM_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(A "QT;TEST" "" "" ${ARGN})
  set(kind std)
  set(flags "")
  if(A_QT)
    set(kind ${kind}_qt)
    list(APPEND flags QT)
  endif()
  if(A_TEST)
    set(kind ${kind}_test)
    list(APPEND flags TEST)
  endif()
  _vlm_pch_host(${kind} ${flags})
  target_precompile_headers(${target} REUSE_FROM vlm_pch_${kind})
endfunction()
