if(TARGET domain_sam)
  tillora_add_benchmark(sam_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sam.cpp LIBS domain_sam ${OpenCV_LIBS})
  target_compile_definitions(sam_bench PRIVATE INFER_TEST_DATA="${PROJECT_SOURCE_DIR}/packages/infer/tests/data")
  target_include_directories(sam_bench PRIVATE ${PROJECT_SOURCE_DIR}/packages/infer/tests
                             ${PROJECT_SOURCE_DIR}/domain/sam/tests)
endif()
