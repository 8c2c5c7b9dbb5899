if(TARGET domain_core AND TARGET domain_localization)
  tillora_add_benchmark(notifications_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/notifications.cpp
                        LIBS domain_core domain_localization Qt6::Core)
  # The catalogue's own table, to time the bare translation calls of the same texts.
  target_include_directories(notifications_bench PRIVATE ${PROJECT_SOURCE_DIR}/domain/core/src)
endif()
