# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# What tinqua.exe needs beside it on Windows: the Qt DLLs, the platform and
# style plugins, and the MinGW runtime (no windeployqt in this Qt build). The
# installation puts them in its bin folder; the tests run with these folders
# on Wine's search path instead.
function(tinqua_imported_location out target)
    foreach(property IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO IMPORTED_LOCATION)
        get_target_property(location ${target} ${property})
        if(location)
            set(${out} ${location} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No DLL known for ${target}")
endfunction()

set(TINQUA_WINDOWS_DLLS)
foreach(module Core Gui Widgets)
    tinqua_imported_location(dll Qt6::${module})
    list(APPEND TINQUA_WINDOWS_DLLS ${dll})
endforeach()
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
        message(FATAL_ERROR "The MinGW runtime ${runtime} was not found")
    endif()
    get_filename_component(dll ${dll} REALPATH)
    list(APPEND TINQUA_WINDOWS_DLLS ${dll})
endforeach()
tinqua_imported_location(TINQUA_WINDOWS_PLATFORM_PLUGIN Qt6::QWindowsIntegrationPlugin)
tinqua_imported_location(TINQUA_WINDOWS_STYLE_PLUGIN Qt6::QWindowsVistaStylePlugin)
tinqua_imported_location(TINQUA_WINDOWS_TEST_DLL Qt6::Test)

# The folders holding them, for WINEPATH.
set(TINQUA_WINDOWS_DLL_FOLDERS)
foreach(dll IN LISTS TINQUA_WINDOWS_DLLS TINQUA_WINDOWS_TEST_DLL)
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND TINQUA_WINDOWS_DLL_FOLDERS ${folder})
endforeach()
list(REMOVE_DUPLICATES TINQUA_WINDOWS_DLL_FOLDERS)

install(FILES ${TINQUA_WINDOWS_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TINQUA_WINDOWS_PLATFORM_PLUGIN} DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${TINQUA_WINDOWS_STYLE_PLUGIN} DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
