if(TARGET kwarel_calibration_features AND TARGET domain_core)
  tillora_add_benchmark(untrusted_readers_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/untrusted_readers.cpp
    LIBS kwarel_calibration_features kwarel_calibration_ioutils domain_core utils)
endif()
