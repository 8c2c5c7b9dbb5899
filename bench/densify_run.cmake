# Densification runs and their steps beside their peers: the real photos on COLMAP's cameras
# beside COLMAP's own CPU sparse run, pyramids beside cv::pyrDown, ray tables beside
# cv::initUndistortRectifyMap, the point filters and colours on 1M patches.
if(TARGET densify)
  tillora_add_benchmark(densify_run_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/densify_run.cpp
                        LIBS densify tillora_testing ${OpenCV_LIBS} OpenMP::OpenMP_CXX)
  target_include_directories(densify_run_bench PRIVATE ${PROJECT_SOURCE_DIR}/packages/densify/tests)
  target_compile_definitions(densify_run_bench PRIVATE
    TILLORA_DENSIFY_MODEL_CACHE="${CMAKE_BINARY_DIR}/colmap_brighton_beach"
    TILLORA_DENSIFY_MODEL_SCRIPT="${PROJECT_SOURCE_DIR}/bench/densify_colmap_model.sh")
endif()
