if(TARGET domain_zovuvov AND TARGET tillora_testing AND TARGET domain_export)
  tillora_add_benchmark(share_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/share.cpp
                        LIBS domain_zovuvov domain_export sharedkernel_common tillora_testing sharedkernel_cloud sharedkernel_common_testing
                             sharedkernel_cloud_testing GDAL::GDAL
                             Qt6::Core Qt6::Network)
  target_include_directories(share_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/zovuvov/tests)
  target_compile_definitions(share_bench PRIVATE
    TILLORA_S3RVER="${CMAKE_BINARY_DIR}/s3rver/node_modules/.bin/s3rver")
endif()
