if(TARGET json_storage)
  tillora_add_benchmark(json_storage_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/json_storage_bench.cpp LIBS json_storage)
endif()
