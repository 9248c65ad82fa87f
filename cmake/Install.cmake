# make install: the usual layout under CMAKE_INSTALL_PREFIX. The game finds
# its data in ../share/vakora-straatrijk from its program and its modules
# (the web fetcher, the XMPP link, the keyring) in ../${VAKORA_MODULE_DIR},
# so the tree can be installed under any prefix.
#
# The components "portable" and "portable-menu" are left out of a plain
# install: they put the game in one folder, PREFIX/vakora-straatrijk, that
# can be moved anywhere (make install-portable, and the tarball).

set(VAKORA_NAME vakora-straatrijk)
set(VAKORA_SHARE share/${VAKORA_NAME})
set(VAKORA_LIB ${VAKORA_MODULE_DIR})
set(VAKORA_DOC share/doc/${VAKORA_NAME})
set(VAKORA_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

# Debian names whoever builds a package its maintainer, from the variables
# its own tools read; the project has no address of its own to give.
set(VAKORA_PACKAGER "The Vakora Straatrijk developers")
if(NOT "$ENV{DEBEMAIL}" STREQUAL "")
    if("$ENV{DEBEMAIL}" MATCHES "<")
        set(VAKORA_PACKAGER "$ENV{DEBEMAIL}")
    elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "")
        set(VAKORA_PACKAGER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    else()
        set(VAKORA_PACKAGER "${VAKORA_PACKAGER} <$ENV{DEBEMAIL}>")
    endif()
endif()

# Made at build time: the manual page and the Debian changelog, compressed
# the way Debian wants them (no name, no time stamp).
set(VAKORA_MAN_PAGE ${PROJECT_BINARY_DIR}/packaging/${VAKORA_NAME}.6)
set(VAKORA_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${VAKORA_PACKAGING}/${VAKORA_NAME}.6 ${VAKORA_MAN_PAGE} @ONLY)
configure_file(${VAKORA_PACKAGING}/changelog.in ${VAKORA_CHANGELOG} @ONLY)
foreach(f ${VAKORA_MAN_PAGE} ${VAKORA_CHANGELOG})
    add_custom_command(OUTPUT ${f}.gz
        COMMAND gzip -9 -n -c ${f} > ${f}.gz
        DEPENDS ${f})
endforeach()
add_custom_target(vakora-docs ALL DEPENDS ${VAKORA_MAN_PAGE}.gz ${VAKORA_CHANGELOG}.gz)

# The installed layout.
install(TARGETS vakora-straatrijk RUNTIME DESTINATION bin COMPONENT game)
set(VAKORA_MODULES vakora-web vakora-xmpp vakora-keyring)
install(TARGETS ${VAKORA_MODULES} LIBRARY DESTINATION ${VAKORA_LIB} COMPONENT game)
install(FILES ${VAKORA_DATA_FILES} DESTINATION ${VAKORA_SHARE} COMPONENT game)
# The browser seat's page, once make web has built it.
install(DIRECTORY ${PROJECT_BINARY_DIR}/web/ DESTINATION ${VAKORA_SHARE}/web COMPONENT game OPTIONAL
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css" PATTERN "*.js" PATTERN "*.wasm" PATTERN "*.png" PATTERN "obj" EXCLUDE)
install(FILES ${VAKORA_MAN_PAGE}.gz DESTINATION share/man/man6 COMPONENT game)
install(FILES ${VAKORA_PACKAGING}/${VAKORA_NAME}.metainfo.xml DESTINATION share/metainfo
        RENAME vakora_straatrijk.metainfo.xml COMPONENT game)
install(FILES ${VAKORA_PACKAGING}/${VAKORA_NAME}.mime.xml DESTINATION share/mime/packages
        RENAME ${VAKORA_NAME}.xml COMPONENT game)
install(FILES ${VAKORA_PACKAGING}/copyright DESTINATION ${VAKORA_DOC} COMPONENT game)
install(FILES ${VAKORA_CHANGELOG}.gz DESTINATION ${VAKORA_DOC} COMPONENT game)

# The menu entry names the program by name when it lands on the usual PATH,
# else by its full path. In both layouts and both components.
function(vakora_install_menu component program)
    install(CODE "
        file(READ \"${VAKORA_PACKAGING}/${VAKORA_NAME}.desktop.in\" entry)
        set(program \"${program}\")
        if(program STREQUAL \"\${CMAKE_INSTALL_PREFIX}/bin/${VAKORA_NAME}\"
           AND CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/?\$\")
            set(program ${VAKORA_NAME})
        endif()
        string(REPLACE \"@VAKORA_INSTALLED_EXEC@\" \"\${program}\" entry \"\${entry}\")
        set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${VAKORA_NAME}.desktop\")
        file(WRITE \"\${target}\" \"\${entry}\")
        message(STATUS \"Installing: \${target}\")
    " COMPONENT ${component} ${ARGN})
    install(FILES ${VAKORA_PACKAGING}/${VAKORA_NAME}.svg DESTINATION share/icons/hicolor/scalable/apps
            COMPONENT ${component} ${ARGN})
    foreach(size 16 32 48 64 128 256)
        install(FILES ${VAKORA_PACKAGING}/icons/${VAKORA_NAME}-${size}.png
                DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${VAKORA_NAME}.png
                COMPONENT ${component} ${ARGN})
    endforeach()
endfunction()
vakora_install_menu(game "\${CMAKE_INSTALL_PREFIX}/bin/${VAKORA_NAME}")

# The portable folder.
install(TARGETS vakora-straatrijk RUNTIME DESTINATION ${VAKORA_NAME} COMPONENT portable EXCLUDE_FROM_ALL)
install(TARGETS ${VAKORA_MODULES} LIBRARY DESTINATION ${VAKORA_NAME} COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${VAKORA_DATA_FILES} ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${VAKORA_NAME} COMPONENT portable EXCLUDE_FROM_ALL)
vakora_install_menu(portable-menu "\${CMAKE_INSTALL_PREFIX}/${VAKORA_NAME}/${VAKORA_NAME}" EXCLUDE_FROM_ALL)

# make package: the Debian package of the installed layout, and the
# portable folder as a tarball. Each generator takes its own component
# (packaging/CPackOptions.cmake). CPack writes its configuration into the
# top build folder, which in a parent project is the parent's.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_NAME ${VAKORA_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vakora Straatrijk developers")
set(CPACK_PACKAGE_CONTACT "${VAKORA_PACKAGER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for two to four players")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${VAKORA_PACKAGING}/CPackOptions.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${VAKORA_PACKAGING}/DebianGames.cmake)

set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_PORTABLE_FILE_NAME ${VAKORA_NAME}-${PROJECT_VERSION}-linux)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own buttons and dialogs in Dutch; the libraries come from shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# Loaded by path at run time, so no library dependency finds them; the game
# draws with other fonts without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-roboto-unhinted, fonts-paratype, fonts-lato, fonts-go, fonts-liberation2")
# CPack puts the summary before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vakora Straatrijk is a board game for two to four players who share one
computer and take turns at one window. Throw two dice, buy streets, build
houses and hotels, take mortgages, pay rent and taxes, and be the last
player standing. The game speaks Dutch.")
include(CPack)
