if(TARGET corvina_pipeline AND TARGET corvvulkan)
  tillora_add_benchmark(graph_matching_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_matching.cpp
    LIBS corvina_pipeline corvvulkan opencv_core opencv_features2d)
  target_include_directories(graph_matching_bench PRIVATE ${PROJECT_SOURCE_DIR}/libs/Corvina/corvvulkan/tests)
endif()
