if(TARGET radiometry)
  tillora_add_benchmark(radiometry_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/radiometry_bench.cpp
                        LIBS radiometry tillora_testing ${OpenCV_LIBS})
endif()
