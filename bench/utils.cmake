if(TARGET utils)
  tillora_add_benchmark(utils_log_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogBench.cpp LIBS utils)
endif()
