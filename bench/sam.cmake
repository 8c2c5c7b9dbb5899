if(TARGET domain_sam)
  tillora_add_benchmark(sam_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sam.cpp LIBS domain_sam ${OpenCV_LIBS})
endif()
