if(TARGET corvina_bundle)
  tillora_add_benchmark(mesh_bundle_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/mesh_bundle_bench.cpp
    LIBS corvina_bundle)
  target_include_directories(mesh_bundle_bench PRIVATE ${PROJECT_SOURCE_DIR}/libs/Corvina/bundle/tests
                                                       ${CMAKE_CURRENT_LIST_DIR})
endif()
