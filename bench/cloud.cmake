if(TARGET sharedkernel_cloud AND TARGET domain_mixpanel AND TARGET domain_zovuvov)
  tillora_add_benchmark(cloud_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cloud.cpp
                        LIBS sharedkernel_cloud domain_mixpanel domain_zovuvov tillora_testing sharedkernel_common
                             Qt6::Core Qt6::Network)
  target_include_directories(cloud_bench PRIVATE ${PROJECT_SOURCE_DIR}/sharedKernel/cloud/testing)
  set_target_properties(cloud_bench PROPERTIES AUTOMOC ON)
endif()
