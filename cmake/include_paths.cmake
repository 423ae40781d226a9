# Includes go through the layers only: every #include of the project's own
# sources names its file from an include root ("base/...", "perf/...",
# "tests/..."), never with a path that climbs out with "..", which would reach
# a folder the including library does not link.
#
# Checked at configure time (CMakeLists.txt) and by the test include_paths:
#   cmake -DCV612_SOURCE_DIR=<source> -DCV612_WORK_DIR=<scratch> -P cmake/include_paths.cmake
# which first makes sure the check still finds such an include.

# The "file:line: text" of every include in the C++ sources below `root` whose
# path has a ".." part, into `out`. Folders holding a CMake build (their moc
# files include by relative path) and hidden folders are not sources.
function(cv612_climbing_includes root out)
  set(_found)
  file(GLOB _tops LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  foreach(_top ${_tops})
    if(_top MATCHES "^\\." OR EXISTS ${root}/${_top}/CMakeCache.txt)
      continue()
    endif()
    if(IS_DIRECTORY ${root}/${_top})
      file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE ${root}
           ${root}/${_top}/*.h ${root}/${_top}/*.hpp ${root}/${_top}/*.cpp ${root}/${_top}/*.cc
           ${root}/${_top}/*.c ${root}/${_top}/*.inc)
    elseif(_top MATCHES "\\.(h|hpp|cpp|cc|c|inc)$")
      set(_files ${_top})
    else()
      continue()
    endif()
    foreach(_file ${_files})
      file(STRINGS ${root}/${_file} _lines REGEX "^[ \t]*#[ \t]*include")
      foreach(_line IN LISTS _lines)
        if(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
          if(CMAKE_MATCH_1 MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)")
            string(STRIP "${_line}" _line)
            list(APPEND _found "${_file}: ${_line}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# Fails with the list when any include of the sources below `root` climbs.
function(cv612_check_include_paths root)
  cv612_climbing_includes(${root} _found)
  if(_found)
    list(JOIN _found "\n  " _text)
    message(FATAL_ERROR "An include path climbs out with \"..\"; name the file from its "
                        "include root (\"perf/core/...\") and link its library instead:\n  ${_text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  # The check itself: a small tree with climbing includes among good ones.
  set(_probe ${CV612_WORK_DIR}/include_paths_probe)
  file(REMOVE_RECURSE ${_probe})
  file(WRITE ${_probe}/base/probe.cpp
       "#include \"base/files.h\"\n#include \"../perf/core/weight_limits.h\"\n#include <vector>\n")
  file(WRITE ${_probe}/tests/probe.h "  #  include <tests/x/../y.h>\n#include \"tests/a..b.h\"\n")
  file(WRITE ${_probe}/build/CMakeCache.txt "")
  file(WRITE ${_probe}/build/moc_probe.cpp "#include \"../base/probe.h\"\n")
  cv612_climbing_includes(${_probe} _found)
  file(REMOVE_RECURSE ${_probe})
  set(_expected "base/probe.cpp: #include \"../perf/core/weight_limits.h\""
                "tests/probe.h: #  include <tests/x/../y.h>")
  if(NOT _found STREQUAL _expected)
    message(FATAL_ERROR "The include check finds \"${_found}\", not \"${_expected}\"")
  endif()
  cv612_check_include_paths(${CV612_SOURCE_DIR})
endif()
