if(TARGET corvvulkan)
  tillora_add_benchmark(corvvulkan_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/corvvulkan.cpp
                        LIBS corvvulkan utils image opencv_core opencv_imgproc opencv_features2d)
  target_include_directories(corvvulkan_bench PRIVATE ${PROJECT_SOURCE_DIR}/libs/Corvina/corvvulkan/tests
                                                    ${PROJECT_SOURCE_DIR}/libs/Corvina/corvvulkan/src)
endif()
