list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/blood.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/blood_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/formBlood.cpp)
