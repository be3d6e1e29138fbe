# One static library per subsystem folder, built from every .cpp in the folder that is not a
# test (*_test.cpp), a fuzz target (*_fuzz.cpp) or a program of its own (*_main.cpp).
# Tests of the folder form one GoogleTest executable; fuzz targets one executable each.
#
#   tandelo_subsystem(<library> DEPS <public deps...> [TEST_DEPS <deps...>] [FUZZ_DEPS <deps...>]
#                     [HEAVY_TESTS <regex...>] [EXCLUDE <file names...>])
#
# EXCLUDE leaves sources of the folder out of the library (they form a library of their own).
#
# HEAVY_TESTS names (by regular expressions over "Suite.Test") the tests that move hundreds of
# megabytes or keep several cores busy. ctest runs at most one of them at a time across the whole
# suite and counts each as four of its -j slots, so they cannot starve the tests that wait on
# time-outs beside them.
#
# ctest reports a test as skipped when GoogleTest prints its skip line; under CI the tests'
# main() prints a failure instead (see TANDELO_REQUIRE in testing/require.h).
function(tandelo_subsystem name)
  cmake_parse_arguments(A "" "" "DEPS;TEST_DEPS;FUZZ_DEPS;HEAVY_TESTS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fuzz.cpp)
  list(FILTER sources EXCLUDE REGEX "_(test|fuzz|main)\\.cpp$")
  list(FILTER headers EXCLUDE REGEX "_test_support\\.h$")
  foreach(excluded ${A_EXCLUDE})
    get_filename_component(excluded_base ${excluded} NAME_WE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    list(REMOVE_ITEM headers ${CMAKE_CURRENT_SOURCE_DIR}/${excluded_base}.h)
  endforeach()

  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  target_compile_options(${name} PRIVATE -Werror=return-type)

  if(TANDELO_FUZZ)
    foreach(src ${sources} ${fuzzers})
      file(STRINGS ${src} coroutine_lines REGEX "co_await|co_return|co_yield|QCoro")
      if(NOT coroutine_lines)
        set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
      endif()
    endforeach()
    foreach(fuzz ${fuzzers})
      get_filename_component(fname ${fuzz} NAME_WE)
      add_executable(${fname} ${fuzz})
      target_link_libraries(${fname} PRIVATE ${name} ${A_FUZZ_DEPS})
      target_link_options(${fname} PRIVATE -fsanitize=fuzzer)
      set_property(GLOBAL APPEND PROPERTY TANDELO_FUZZERS ${fname})
    endforeach()
  elseif(TANDELO_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} tandelo_testing ${A_TEST_DEPS})
    # Disabled tests are scenarios that another test of the same program runs itself (under a
    # display server it starts, say): ctest does not list them, so they neither run twice nor
    # count as skipped.
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-*.DISABLED_*"
      PROPERTIES TIMEOUT 600 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(A_HEAVY_TESTS)
      # Runs in ctest after the discovered tests of this folder are known.
      set(heavy_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_heavy.cmake)
      set(patterns "")
      foreach(pattern ${A_HEAVY_TESTS})
        string(APPEND patterns " [==[${pattern}]==]")
      endforeach()
      file(WRITE ${heavy_script}
        "foreach(test IN LISTS ${name}_tests_TESTS)\n"
        "  foreach(pattern IN ITEMS${patterns})\n"
        "    if(test MATCHES \"\${pattern}\")\n"
        "      set_tests_properties(\"\${test}\" PROPERTIES RESOURCE_LOCK tandelo_heavy PROCESSORS 4)\n"
        "    endif()\n"
        "  endforeach()\n"
        "endforeach()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${heavy_script})
    endif()
  endif()
endfunction()
