if(TARGET kwarel_calibration_types AND TARGET kwarel_calibration_imageprocessing)
  tillora_add_benchmark(calibration_workfiles_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_workfiles.cpp
    LIBS kwarel_calibration_types kwarel_calibration_ioutils kwarel_calibration_imageprocessing ${OpenCV_LIBS}
         OpenMP::OpenMP_CXX)
endif()
