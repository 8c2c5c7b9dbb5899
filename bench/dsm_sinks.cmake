if(TARGET corvina_pipeline)
  tillora_add_benchmark(dsm_sinks_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dsm_sinks.cpp
    LIBS corvina_pipeline imageio ioimage GDAL::GDAL)
endif()
