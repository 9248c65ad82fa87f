# Run by cpack on its staging folder before it packs. Debian keeps the
# programs of games in /usr/games, which is on every player's PATH (root's
# is not a player's); from there the game finds its data in
# ../share/vakora-straatrijk as from /usr/bin.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/vakora-straatrijk" "${usr}/games/vakora-straatrijk")
file(REMOVE_RECURSE "${usr}/bin")
