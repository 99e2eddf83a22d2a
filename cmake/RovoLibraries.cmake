# Helpers for the two shapes the tree repeats: a shared library that other
# programs load through C functions, and a companion program.
include(GNUInstallDirs)

# rovo_add_c_library(name SOURCES ... [INCLUDE_DIR dir] [EXPORTS_MAP file]
#                    [LIBS ...] [SOVERSION n] [PUBLIC_HEADER file]
#                    [PKG_CONFIG description] [EXPORT_LINKED_LIBS])
# lib<name>.so exports the functions its sources mark default-visible (and,
# with EXPORTS_MAP, only those the map names); the code of the static
# libraries linked in stays inside unless EXPORT_LINKED_LIBS. <NAME>_BUILDING is defined while the library itself is compiled,
# for its header's export macro; INCLUDE_DIR holds the header callers include.
# A library for other programs installs its PUBLIC_HEADER and, with
# PKG_CONFIG, a lib<name>.pc of that description.
function(rovo_add_c_library name)
  cmake_parse_arguments(L "EXPORT_LINKED_LIBS" "INCLUDE_DIR;EXPORTS_MAP;SOVERSION;PUBLIC_HEADER;PKG_CONFIG" "SOURCES;LIBS"
                        ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  string(TOUPPER ${name} upper)
  target_compile_definitions(${name} PRIVATE ${upper}_BUILDING)
  if(L_INCLUDE_DIR)
    get_filename_component(dir ${L_INCLUDE_DIR} ABSOLUTE)
    target_include_directories(${name}
      PUBLIC $<BUILD_INTERFACE:${dir}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${L_LIBS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON INSTALL_RPATH "$ORIGIN")
  if(NOT L_EXPORT_LINKED_LIBS)
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  endif()
  if(L_EXPORTS_MAP)
    get_filename_component(map ${L_EXPORTS_MAP} ABSOLUTE)
    target_link_options(${name} PRIVATE -Wl,--version-script=${map})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
  endif()
  # The sanitizers' and the fuzzer's runtimes are resolved in the program.
  if(NOT ROVO_SANITIZE AND NOT ROVO_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  if(L_SOVERSION)
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${L_SOVERSION})
  endif()
  if(L_PUBLIC_HEADER)
    set_target_properties(${name} PROPERTIES PUBLIC_HEADER ${L_PUBLIC_HEADER})
  endif()
  install(TARGETS ${name}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  if(L_PKG_CONFIG)
    rovo_install_pkg_config(${name} DESCRIPTION "${L_PKG_CONFIG}")
  endif()
endfunction()

# rovo_add_companion(name CORE_SOURCES ... [CORE_INCLUDES ...] [CORE_LIBS ...]
#                    [VERSION_DEFINE macro] [SHELL_SOURCES ...]
#                    PROGRAM_SOURCES ... [PROGRAM_LIBS ...])
# A companion program: <name>_core holds its rules without Qt and is built
# always, so that it is tested without a display; VERSION_DEFINE names the
# macro that carries the project's version into it for --version. With
# ROVO_BUILD_GUI, the thin Qt shell: <name>_ui from SHELL_SOURCES, the widgets
# its tests drive, and the installed program <name>.
function(rovo_add_companion name)
  cmake_parse_arguments(C "" "VERSION_DEFINE"
    "CORE_SOURCES;CORE_INCLUDES;CORE_LIBS;SHELL_SOURCES;PROGRAM_SOURCES;PROGRAM_LIBS" ${ARGN})
  add_library(${name}_core STATIC ${C_CORE_SOURCES})
  target_include_directories(${name}_core PUBLIC ${CMAKE_SOURCE_DIR} ${C_CORE_INCLUDES})
  target_link_libraries(${name}_core PUBLIC ${C_CORE_LIBS})
  if(C_VERSION_DEFINE)
    target_compile_definitions(${name}_core PRIVATE ${C_VERSION_DEFINE}="${PROJECT_VERSION}")
  endif()

  if(NOT ROVO_BUILD_GUI)
    return()
  endif()
  set(shell ${name}_core)
  if(C_SHELL_SOURCES)
    set(shell ${name}_ui)
    add_library(${shell} STATIC ${C_SHELL_SOURCES})
    set_target_properties(${shell} PROPERTIES AUTOMOC ON)
    target_link_libraries(${shell} PUBLIC ${name}_core rovo_platform_qt Qt6::Widgets)
  endif()
  add_executable(${name} ${C_PROGRAM_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${shell} ${C_PROGRAM_LIBS} rovo_platform_qt Qt6::Widgets)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
