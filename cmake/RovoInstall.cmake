# How the suite is installed: every program and library of an installed tree
# finds the others relative to its own place, so a tree runs wherever it is
# put (a package's /usr, a --prefix, a DESTDIR) and holds no build path.
include(GNUInstallDirs)

# Programs in bin/ load our libraries from lib/; a library loads the others
# beside it (rovo_add_c_library sets "$ORIGIN" on each).
file(RELATIVE_PATH ROVO_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN/${ROVO_BIN_TO_LIB}")

# Debug information names the build and source folders: an installed program
# leaves it behind. Runs before the other install rules, which read it.
option(ROVO_INSTALL_STRIP "Strip the installed programs and libraries" ON)
if(ROVO_INSTALL_STRIP)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()

# rovo_install_pkg_config(target DESCRIPTION text): lib<target>.pc for the
# library's C header, relative to where the file itself is installed.
function(rovo_install_pkg_config target)
  cmake_parse_arguments(P "" "DESCRIPTION" "" ${ARGN})
  file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  set(ROVO_PC_NAME lib${target})
  set(ROVO_PC_LIBRARY ${target})
  set(ROVO_PC_DESCRIPTION "${P_DESCRIPTION}")
  set(ROVO_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/library.pc.in
                 ${CMAKE_BINARY_DIR}/pkgconfig/lib${target}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/lib${target}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()
