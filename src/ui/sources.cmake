list(APPEND UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/message.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_events.cpp
    ${CMAKE_CURRENT_LIST_DIR}/anchors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/announce.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_fit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plain_label.cpp
    ${CMAKE_CURRENT_LIST_DIR}/line_delegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shapes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Toolbar1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/formAbout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainWin.cpp)
