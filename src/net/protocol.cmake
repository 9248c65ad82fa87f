# The game messages between copies of the game: plain C++, no Qt, no gloox.
# The fuzz build compiles these sources into its fuzzer itself.
set(VAKORA_PROTOCOL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Decode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Facts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Invitation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Protocol.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WireText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewMirror.cpp
)
# The remote seat plays the rules' person's seat, so it stays out of the
# fuzzer, which compiles no rules.
add_library(vakora_protocol STATIC ${VAKORA_PROTOCOL_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/RemoteSeat.cpp)
target_include_directories(vakora_protocol PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vakora_protocol PUBLIC vakora_setup vakora_rules)
