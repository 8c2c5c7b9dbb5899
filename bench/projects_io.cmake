if(TARGET desktop_common AND TARGET application_migration)
  tillora_add_benchmark(projects_io_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/projects_io.cpp
    LIBS desktop_common domain_dashboard application_migration domain_core domain_export kwproject json_storage
         sharedkernel_common_testing ioimage
         Qt6::Core Qt6::Test)
endif()
