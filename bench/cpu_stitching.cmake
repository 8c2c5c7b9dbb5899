if(TARGET stitching)
  find_package(OpenCV 4.6 REQUIRED COMPONENTS core imgproc)
  tillora_add_benchmark(cpu_stitching_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cpu_stitching.cpp
    LIBS stitching image geocamera coordinates ioimage GDAL::GDAL opencv_core opencv_imgproc)
endif()
