# game_save_key_bytes(<key> <out>)
# The save cipher key as the character codes of a C initialiser ("0x62,0x44,..."), so that every printable
# character reaches the compiler as it is, whatever the generator and the shell make of quotes, semicolons
# and backslashes. Anything but 16 printable ASCII characters stops the configuration.
function(game_save_key_bytes key out)
    string(LENGTH "${key}" length)
    if(NOT length EQUAL 16 OR NOT key MATCHES "^[ -~]+$")
        message(FATAL_ERROR "GAME_SAVE_KEY must be 16 printable ASCII characters")
    endif()
    string(HEX "${key}" hex)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE ",$" "" bytes "${bytes}")
    set(${out} "${bytes}" PARENT_SCOPE)
endfunction()
