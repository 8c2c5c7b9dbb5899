if(TARGET kwarel_calibration_features AND TARGET kwarel_calibration_imageprocessing AND TARGET ioimage)
  tillora_add_benchmark(features_photos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/features_photos.cpp
                        LIBS kwarel_calibration_features kwarel_calibration_imageprocessing ioimage tillora_testing
                             opencv_core opencv_imgproc opencv_features2d opencv_flann)
endif()
