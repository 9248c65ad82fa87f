# Run by cpack on its staging folder before it packs. Debian keeps the
# programs of games in /usr/games; a link in /usr/bin keeps the game on the
# PATH of root, which has no /usr/games. The game follows the link to its
# real place, so it still finds its data in ../share/vakora-straatrijk.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/vakora-straatrijk" "${usr}/games/vakora-straatrijk")
file(CREATE_LINK ../games/vakora-straatrijk "${usr}/bin/vakora-straatrijk" SYMBOLIC)
