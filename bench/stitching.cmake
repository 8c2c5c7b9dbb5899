if(TARGET stitching)
  find_package(OpenCV 4.6 REQUIRED COMPONENTS core calib3d stitching)
  tillora_add_benchmark(stitching_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/stitching.cpp
    LIBS stitching image GDAL::GDAL opencv_core opencv_calib3d opencv_stitching geocamera)
endif()
