if(TARGET domain_myjohndeere AND TARGET tillora_testing AND TARGET domain_export_testing)
  tillora_add_benchmark(myjohndeere_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/myjohndeere.cpp
                        LIBS domain_myjohndeere domain_myjohndeere_testing domain_export_testing kwproject
                             sharedkernel_common sharedkernel_cloud sharedkernel_cloud_testing sharedkernel_common_testing
                             tillora_testing GDAL::GDAL Qt6::Core Qt6::Network)
  target_include_directories(myjohndeere_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/myjohndeere/tests)
endif()
