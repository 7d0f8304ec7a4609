list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/food_reference.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reference_build.cpp)
list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ui/found_model.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui/formReference.cpp)
