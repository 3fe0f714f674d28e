# Installing and packaging, included at the end of the top CMakeLists.txt so
# that every program target exists by now (tessaline-cli and tessaline-mpi
# are installed when the build has them).
#   cmake --install build [--prefix DIR]     the program, its desktop entry,
#                                            icons and AppStream metainfo
#   (cd build && cpack -G DEB)               a .deb with its dependencies
include(GNUInstallDirs)

set(TESSALINE_APP_ID org.tessaline.tessaline)
set(TESSALINE_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/res/desktop)
set(TESSALINE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# The icon files, drawn by the program's own icon code (tools/make_icons). A
# sanitizer build runs the tool too; its leak report is not wanted there.
set(TESSALINE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TESSALINE_ICON_FILES ${TESSALINE_ICON_DIR}/hicolor/scalable/apps/tessaline.svg)
foreach(size IN LISTS TESSALINE_ICON_SIZES)
    list(APPEND TESSALINE_ICON_FILES ${TESSALINE_ICON_DIR}/hicolor/${size}x${size}/apps/tessaline.png)
endforeach()
add_custom_command(OUTPUT ${TESSALINE_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:make_icons> ${TESSALINE_ICON_DIR}
    DEPENDS make_icons
    COMMENT "Drawing the icon files")
add_custom_target(tessaline_icons ALL DEPENDS ${TESSALINE_ICON_FILES})

install(TARGETS tessaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program tessaline-cli tessaline-mpi)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
install(FILES ${TESSALINE_DESKTOP_DIR}/tessaline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESSALINE_DESKTOP_DIR}/${TESSALINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TESSALINE_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package. Library dependencies come from dpkg-shlibdeps; Qt's
# platform plugins are loaded at run time, so no library names them.
set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR "Orvik Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Explorer of Collatz sequences")
set(CPACK_PACKAGE_DESCRIPTION "Tessaline explores Collatz sequences: single sequences with every value exact,
ranges of up to 250001 start numbers with their records and frequency tables,
and long record searches. Lists export to CSV, charts to PNG and SVG.")
set(CPACK_PACKAGE_CONTACT "Tessaline maintainers <maintainers@tessaline.invalid>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tessaline)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)

# The install test: installs into a temporary prefix and checks what came
# out; the validators run on the installed files when they are there.
if(TESSALINE_BUILD_TESTS)
    string(REPLACE ";" "," sizes "${TESSALINE_ICON_SIZES}")
    set(TESSALINE_CLI_PROGRAM "")
    if(TARGET tessaline-cli)
        set(TESSALINE_CLI_PROGRAM tessaline-cli)
    endif()
    add_test(NAME install
        COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DPREFIX=${CMAKE_BINARY_DIR}/install-test
            -DAPP_ID=${TESSALINE_APP_ID}
            -DICON_SIZES=${sizes}
            -DCLI_PROGRAM=${TESSALINE_CLI_PROGRAM}
            -P ${CMAKE_SOURCE_DIR}/tests/install/InstallTest.cmake)
    set_tests_properties(install PROPERTIES TIMEOUT 300)
endif()
