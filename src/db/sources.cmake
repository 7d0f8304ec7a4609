list(APPEND CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sqlite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/db_routines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_identity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replaced_file_guard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/private_files.cpp)
