if(TARGET stitching)
  find_package(OpenCV 4.6 REQUIRED COMPONENTS core stitching)
  tillora_add_benchmark(colorbalance_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/colorbalance.cpp
    LIBS stitching image geocamera opencv_core opencv_stitching)
endif()
