# tillora_add_tests(<library> SOURCES <files...> [LIBS <more libs...>] [GL] [NAME <executable>])
# One test executable per library: <library>_tests, linked with the library, GoogleTest/GoogleMock
# and the shared test support. Tests run headless (QT_QPA_PLATFORM=offscreen); GL tests need the
# Xvfb display that ./test.sh starts and run on the xcb platform instead.
function(tillora_add_tests library)
  cmake_parse_arguments(ARG "GL" "NAME" "SOURCES;LIBS" ${ARGN})
  set(exe ${library}_tests)
  if(ARG_NAME) # a second executable of the same library (e.g. its GL tests beside the offscreen ones)
    set(exe ${ARG_NAME})
  endif()
  add_executable(${exe} ${ARG_SOURCES})
  target_link_libraries(${exe} PRIVATE ${library} ${ARG_LIBS} tillora_testing GTest::gmock GTest::gtest_main)
  if(ARG_GL)
    set(platform xcb)
    set(labels gl)
  else()
    set(platform offscreen)
    set(labels unit)
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      # One variable only: gtest_discover_tests splits a list value here and would misread the
      # properties after it (the source folder reaches the tests as a compile definition).
      ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
      LABELS ${labels}
      TIMEOUT 600)
endfunction()

# tillora_add_benchmark(<name> SOURCES <files...> LIBS <libs...>): built with the project,
# never run by the tests.
function(tillora_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
