# The project's own files among those the patterns find. An editor keeps files of its own beside a
# source while it edits it (Emacs' lock ".#name.cpp", a link that points nowhere or a file; the
# temporary file of a save): a hidden file is none of the project's, nor is a link that points
# nowhere. Each build globs again, so such a file that appears after the configure makes it run
# again and is left out there too.
function(ov_sources VAR)
  file(GLOB found CONFIGURE_DEPENDS ${ARGN})
  list(FILTER found EXCLUDE REGEX "/\\.[^/]*$")
  set(srcs "")
  foreach(src IN LISTS found)
    if(EXISTS "${src}")
      list(APPEND srcs "${src}")
    endif()
  endforeach()
  set(${VAR} "${srcs}" PARENT_SCOPE)
endfunction()

# One static library per folder: every .cpp directly in DIR, except those named in EXCLUDE.
# A folder without sources yet becomes an interface library so that dependents still link.
function(ov_library NAME DIR)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  ov_sources(srcs ${DIR}/*.cpp ${DIR}/*.c)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(srcs)
    add_library(${NAME} STATIC ${srcs})
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test executable per test folder: every .cpp directly in DIR, run through CTest.
function(ov_test NAME DIR)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  ov_sources(srcs ${DIR}/*.cpp)
  if(srcs)
    add_executable(${NAME} ${srcs})
    target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_compile_definitions(${NAME} PRIVATE OV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" OV_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # Labelled with the executable's name, so that ctest -L runs one executable's tests.
    gtest_discover_tests(${NAME} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300 LABELS ${NAME})
  endif()
endfunction()
