# tillora_add_tests(<library> SOURCES <files...> [LIBS <more libs...>] [GL])
# One test executable per library: <library>_tests, linked with the library, GoogleTest/GoogleMock
# and the shared test support. Tests run headless (QT_QPA_PLATFORM=offscreen); GL tests need the
# Xvfb display that ./test.sh starts and run on the xcb platform instead.
function(tillora_add_tests library)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
  set(exe ${library}_tests)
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
      ENVIRONMENT "QT_QPA_PLATFORM=${platform};TILLORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      LABELS ${labels}
      TIMEOUT 300)
endfunction()

# tillora_add_benchmark(<name> SOURCES <files...> LIBS <libs...>): built with the project,
# never run by the tests.
function(tillora_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
