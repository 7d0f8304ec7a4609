list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/found_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/formReference.cpp)
