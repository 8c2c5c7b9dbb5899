if(TARGET kwarel_calibration_features AND TARGET corvina_features AND TARGET ioimage)
  tillora_add_benchmark(features_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/features.cpp
                        LIBS kwarel_calibration_features kwarel_calibration_imageprocessing corvina_features ioimage tillora_testing OpenMP::OpenMP_CXX
                             opencv_core opencv_imgproc opencv_features2d)
  target_include_directories(features_bench PRIVATE ${PROJECT_SOURCE_DIR}/libs/Corvina/features/src)
endif()
