# What makes the build fast without changing what it builds: a compiler cache and a faster linker when the
# machine has them, the heavy system headers precompiled once per target, and unity batches. `make build-figures` measures
# the result (scripts/build-figures.sh).
option(TOMBOLIX_CCACHE "Compile through ccache when it is installed" ON)
option(TOMBOLIX_MOLD "Link with mold when it is installed" ON)
option(TOMBOLIX_PCH "Precompile the heavy system headers (Qt Widgets, GoogleTest) per target" ON)
option(TOMBOLIX_UNITY "Compile the program's libraries eight source files at a time (unity build)" ON)

if(TOMBOLIX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TOMBOLIX_CCACHE_PROGRAM ccache)
  if(TOMBOLIX_CCACHE_PROGRAM)
    # Paths below the source folder are hashed relative to it, so a fresh clone in another folder finds what
    # an earlier clone compiled. The sloppiness lets ccache cache with precompiled headers, which a build has
    # only just written. Depend mode takes the headers from the compiler's own dependency file (-MD) instead
    # of running the preprocessor once more for every file the cache has not seen. Qt Test's two folders,
    # which only QFINDTESTDATA reads (and no test does), are left out of the hash: they name the clone.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*" ${TOMBOLIX_CCACHE_PROGRAM})
    message(STATUS "Compiling through ${TOMBOLIX_CCACHE_PROGRAM}")
  endif()
endif()

if(TOMBOLIX_MOLD)
  find_program(TOMBOLIX_MOLD_PROGRAM mold)
  if(TOMBOLIX_MOLD_PROGRAM)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=mold TOMBOLIX_LINKS_WITH_MOLD)
    if(TOMBOLIX_LINKS_WITH_MOLD)
      add_link_options(-fuse-ld=mold)
    endif()
  endif()
endif()

# Precompiled per target, where measured to pay: the Qt headers nearly every window file includes (35–78 %
# less time for a window file) and GoogleTest (a quarter to a third less). The standard library alone does
# not pay: loading its precompiled form costs a core file what parsing it would.
set(TOMBOLIX_UI_HEADERS
    <vector> <string> <functional> <memory> <optional> <QAction> <QApplication> <QCheckBox> <QComboBox>
    <QDialog> <QDialogButtonBox> <QDir> <QEvent> <QFile> <QFileInfo> <QGridLayout> <QGroupBox> <QHBoxLayout>
    <QLabel> <QLineEdit> <QListView> <QMenu> <QPushButton> <QSpinBox> <QStatusBar> <QString> <QTabWidget>
    <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(TOMBOLIX_TEST_HEADERS <vector> <string> <functional> <memory> <optional> <gtest/gtest.h>)

# Precompiles `kind` (UI or TEST, with `ARGN` besides) for `target`.
function(tombolix_precompile_headers target kind)
  if(TOMBOLIX_PCH)
    target_precompile_headers(${target} PRIVATE ${TOMBOLIX_${kind}_HEADERS} ${ARGN})
  endif()
endfunction()

# `target` uses the precompiled headers of `from`, whose compile options it shares.
function(tombolix_reuse_precompiled_headers target from)
  if(TOMBOLIX_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# The libraries of the programs compile eight of their files as one (a unity build): most of a core
# file's time is the standard headers it shares with its neighbours, so the core compiles in less than half
# the time. Helpers in an anonymous namespace therefore need names no other file of the library uses (the
# compiler says so). The batch files name their sources by the path below src/, the include root, where
# CMake's own unity build writes absolute paths: so a batch compiled in one clone is found in the compiler
# cache by the next.
function(tombolix_unity_build target)
  if(NOT TOMBOLIX_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  # Batches are made per folder: a file added to one component leaves the batches of the others as they
  # were, so their objects stay in the cache and no file meets new neighbours elsewhere.
  set(folders "")
  foreach(source IN LISTS sources)
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(batches "")
  foreach(folder IN LISTS folders)
    set(in_folder "")
    foreach(source IN LISTS sources)
      get_filename_component(source_folder ${source} DIRECTORY)
      if(source_folder STREQUAL folder)
        list(APPEND in_folder ${source})
      endif()
    endforeach()
    file(RELATIVE_PATH folder_name ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
    string(REPLACE "/" "_" folder_name "${folder_name}")
    if(folder_name STREQUAL "")
      set(folder_name "top")
    endif()
    set(batch "")
    set(count 0)
    set(index 0)
    list(LENGTH in_folder remaining)
    foreach(source IN LISTS in_folder)
      file(RELATIVE_PATH below_src ${PROJECT_SOURCE_DIR}/src ${source})
      string(APPEND batch "#include \"${below_src}\"\n")
      math(EXPR count "${count} + 1")
      math(EXPR remaining "${remaining} - 1")
      if(count EQUAL 8 OR remaining EQUAL 0)
        set(batch_file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${folder_name}_${index}.cpp)
        # Written only when it changes, so a new configure run recompiles nothing.
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "// The unity batch of ${target}, made by CMake.\n${batch}" @ONLY)
        list(APPEND batches ${batch_file})
        math(EXPR index "${index} + 1")
        set(batch "")
        set(count 0)
      endif()
    endforeach()
  endforeach()
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches})
endfunction()
