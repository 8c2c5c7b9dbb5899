if(TARGET corvina_pipeline)
  tillora_add_benchmark(graph_building_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_building.cpp
    LIBS corvina_pipeline opencv_core opencv_flann opencv_calib3d)
endif()
if(TARGET corvina_pipeline AND TARGET ioimage)
  tillora_add_benchmark(graph_building_pass_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/graph_building_pass.cpp
    LIBS corvina_pipeline ioimage srs tillora_testing opencv_core opencv_imgproc opencv_imgcodecs opencv_features2d
         opencv_calib3d)
  target_compile_definitions(graph_building_pass_bench PRIVATE TILLORA_SOURCE_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
endif()
