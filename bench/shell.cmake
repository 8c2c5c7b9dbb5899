if(TARGET desktop_tellan_assembly AND TARGET tillora_shell_probe)
  tillora_add_benchmark(shell_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell.cpp LIBS Qt6::Core)
  add_executable(shell_bench_bare_store ${CMAKE_CURRENT_LIST_DIR}/shell_bare_store.cpp)
  target_link_libraries(shell_bench_bare_store PRIVATE Qt6::Core json_storage)
  qt_add_executable(shell_bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/shell_bare_window.cpp)
  target_link_libraries(shell_bench_bare_window PRIVATE Qt6::Quick Qt6::QuickControls2)
  qt_add_resources(shell_bench_bare_window "bare_window" PREFIX "/" BASE ${CMAKE_CURRENT_LIST_DIR}
                   FILES ${CMAKE_CURRENT_LIST_DIR}/shell_bare_window.qml)
  # Peer of opening a 50-layer project's view: the same layers in a bare QML list page.
  qt_add_executable(shell_bench_bare_layer_list ${CMAKE_CURRENT_LIST_DIR}/workspace_open_bare.cpp)
  target_link_libraries(shell_bench_bare_layer_list PRIVATE Qt6::Quick kwproject kwimage GDAL::GDAL)
  target_include_directories(shell_bench_bare_layer_list PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  qt_add_resources(shell_bench_bare_layer_list "bare_layer_list" PREFIX "/" BASE ${CMAKE_CURRENT_LIST_DIR}
                   FILES ${CMAKE_CURRENT_LIST_DIR}/workspace_open_bare.qml)
  target_compile_definitions(shell_bench PRIVATE
    SHELL_PROBE="$<TARGET_FILE:tillora_shell_probe>" SHELL_BARE_STORE="$<TARGET_FILE:shell_bench_bare_store>"
    SHELL_BARE_WINDOW="$<TARGET_FILE:shell_bench_bare_window>"
    SHELL_BARE_LAYER_LIST="$<TARGET_FILE:shell_bench_bare_layer_list>")
  add_dependencies(shell_bench tillora_shell_probe shell_bench_bare_store shell_bench_bare_window shell_bench_bare_layer_list)
endif()
