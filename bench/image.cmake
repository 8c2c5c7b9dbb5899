if(TARGET image_preview)
  tillora_add_benchmark(image_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/image_bench.cpp LIBS image image_preview)
endif()
