list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/number.cpp
    ${CMAKE_CURRENT_LIST_DIR}/calc_leucine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allowance.cpp)
