list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/csv.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/export_window.cpp)
