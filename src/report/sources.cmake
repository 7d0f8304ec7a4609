list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/clinic_report.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/report_window.cpp)
