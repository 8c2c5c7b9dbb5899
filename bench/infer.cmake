if(TARGET sam)
  tillora_add_benchmark(infer_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/infer.cpp
                        LIBS sam infer tillora_testing ${OpenCV_LIBS} PkgConfig::BOTAN)
  target_compile_definitions(infer_bench PRIVATE INFER_TEST_DATA="${PROJECT_SOURCE_DIR}/packages/infer/tests/data")
endif()
