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

set(VLM_PCH_STD <string> <string_view> <vector> <filesystem> <algorithm> <functional>
                <optional> <memory> <map> <array> <cstdint> <cstdio> <cstdlib>)
set(VLM_PCH_QT <QString> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
               <QCheckBox> <QVBoxLayout> <QHBoxLayout> <QFormLayout> <QAction> <QMenu>
               <QToolButton> <QSpinBox> <QApplication> <QPainter> <QImage>)
set(VLM_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# vlm_precompile(<target> [QT] [TEST]): the standard headers, and with QT the
# Qt Widgets headers, with TEST GoogleTest's, compiled once per target.
function(vlm_precompile target)
  if(NOT VLM_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(A "QT;TEST" "" "" ${ARGN})
  set(headers ${VLM_PCH_STD})
  if(A_QT)
    list(APPEND headers ${VLM_PCH_QT})
  endif()
  if(A_TEST)
    list(APPEND headers ${VLM_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
