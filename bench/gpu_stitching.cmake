if(TARGET stitching AND TARGET corvvulkan)
  find_package(OpenCV 4.6 REQUIRED COMPONENTS core imgproc imgcodecs stitching)
  tillora_add_benchmark(gpu_stitching_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/gpu_stitching.cpp
    LIBS stitching corvvulkan image geocamera coordinates ioimage tillora_testing GDAL::GDAL opencv_core
         opencv_imgproc opencv_imgcodecs opencv_stitching)
  target_include_directories(gpu_stitching_bench PRIVATE ${PROJECT_SOURCE_DIR}/libs/Corvina/corvvulkan/tests
    ${PROJECT_SOURCE_DIR}/libs/Corvina/stitching/src)
endif()
