if(TARGET corvina_pipeline)
  tillora_add_benchmark(graph_building_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_building.cpp
    LIBS corvina_pipeline opencv_core opencv_flann opencv_calib3d)
endif()
