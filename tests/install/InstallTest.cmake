# Installs the build into a temporary prefix and checks what a desktop needs:
# the programs (tessaline-cli runs and tells its version), the desktop entry,
# the icons at their sizes and the AppStream metainfo, validated by
# desktop-file-validate and appstreamcli when they are installed.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16,32,...
#         [-DCLI_PROGRAM=tessaline-cli] -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
    message(FATAL_ERROR "install test: ${ARGV}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    fail("cmake --install failed:\n${out}")
endif()

set(desktop ${PREFIX}/share/applications/tessaline.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(path bin/tessaline share/applications/tessaline.desktop share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/tessaline.svg)
    if(NOT EXISTS ${PREFIX}/${path})
        fail("${path} is not installed")
    endif()
endforeach()

# Each PNG is as wide and high as its folder says (the PNG header holds
# both as 32-bit big-endian numbers at byte 16).
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size IN LISTS sizes)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tessaline.png)
    if(NOT EXISTS ${png})
        fail("the ${size}x${size} icon is not installed")
    endif()
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        fail("the ${size}x${size} icon is ${width}x${height}")
    endif()
endforeach()
file(READ ${PREFIX}/share/icons/hicolor/scalable/apps/tessaline.svg svg)
if(NOT svg MATCHES "<svg")
    fail("tessaline.svg is no SVG picture")
endif()

# The installed programs find every library they need.
find_program(LDD ldd)
if(LDD)
    execute_process(COMMAND ${LDD} ${PREFIX}/bin/tessaline OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR libs MATCHES "not found")
        fail("tessaline misses libraries:\n${libs}")
    endif()
endif()

if(CLI_PROGRAM)
    execute_process(COMMAND ${PREFIX}/bin/${CLI_PROGRAM} --version
        RESULT_VARIABLE rc OUTPUT_VARIABLE version ERROR_VARIABLE err TIMEOUT 60)
    if(NOT rc EQUAL 0 OR version STREQUAL "")
        fail("${CLI_PROGRAM} --version gave ${rc}: ${version}${err}")
    endif()
    message(STATUS "installed ${CLI_PROGRAM}: ${version}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("desktop-file-validate:\n${out}")
    endif()
else()
    message(STATUS "desktop-file-validate is not installed: the desktop entry is not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("appstreamcli validate:\n${out}")
    endif()
else()
    message(STATUS "appstreamcli is not installed: the metainfo is not validated")
endif()

file(REMOVE_RECURSE ${PREFIX})
