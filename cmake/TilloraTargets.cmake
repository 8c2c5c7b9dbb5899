# The launcher that gives a window test a display of its own.
set(TILLORA_OWN_DISPLAY ${CMAKE_CURRENT_LIST_DIR}/own_display.sh)

# tillora_add_tests(<library> SOURCES <files...> [LIBS <more libs...>] [GL] [OWN_DISPLAY] [NAME <executable>])
# One test executable per library: <library>_tests, linked with the library, GoogleTest/GoogleMock
# and the shared test support. Tests run headless (QT_QPA_PLATFORM=offscreen); GL tests run on the
# xcb platform, each on an Xvfb display of its own (cmake/own_display.sh). OWN_DISPLAY gives
# offscreen tests that start the program's window as a child process a display of their own too.
function(tillora_add_tests library)
  cmake_parse_arguments(ARG "GL;OWN_DISPLAY" "NAME" "SOURCES;LIBS" ${ARGN})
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
  if(ARG_GL OR ARG_OWN_DISPLAY)
    set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR ${TILLORA_OWN_DISPLAY})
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

# tillora_link_allocator(<target>)
# Links tcmalloc as the executable's allocator, as the desktop program has it: large image buffers
# (a 36 MB photo) are reused instead of being mapped and faulted in afresh each time, and the memory
# figures read its statistics. Nothing calls it by name, so it is kept in the link explicitly.
# Programs that stand in for the desktop program (the journey, the pipeline benchmarks) link it too,
# so their time and memory are the program's.
function(tillora_link_allocator target)
  target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${TCMALLOC_LINK_LIBRARIES} -Wl,--pop-state)
endfunction()
