list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_food.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_options.cpp)
