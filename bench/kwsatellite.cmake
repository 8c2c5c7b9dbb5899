if(TARGET domain_kwsatellite)
  tillora_add_benchmark(kwsatellite_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwsatellite.cpp
                        LIBS domain_kwsatellite kwproject geometryio sharedkernel_common sharedkernel_cloud tillora_testing
                             qtgenerics utils GDAL::GDAL Qt6::Core Qt6::Network)
  target_include_directories(kwsatellite_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/kwsatellite/tests)
endif()
