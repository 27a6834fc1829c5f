# cmake --install: the two shared libraries (versioned), the plug-in link in the
# framework's folder, the public headers under include/tevra, the tool, a CMake package
# (TevraVRML::Core, TevraVRML::VRML) and pkg-config files. Components: runtime (the
# libraries), dev (headers, CMake and pkg-config files, the unversioned links), tool.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TEVRA_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tevra)
set(TEVRA_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/TevraVRML)
set(TEVRA_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set_target_properties(TevraCore PROPERTIES EXPORT_NAME Core)
set_target_properties(TevraVRML PROPERTIES EXPORT_NAME VRML)
target_include_directories(TevraCore PUBLIC $<INSTALL_INTERFACE:${TEVRA_INSTALL_INCLUDEDIR}>)
target_include_directories(TevraVRML PUBLIC $<INSTALL_INTERFACE:${TEVRA_INSTALL_INCLUDEDIR}>)

install(TARGETS TevraCore TevraVRML EXPORT TevraVRMLTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev)
install(FILES ${TEVRA_PLUGIN_LINK} DESTINATION ${CMAKE_INSTALL_LIBDIR}/${TEVRA_PLUGIN_SUBFOLDER} COMPONENT runtime)

install(FILES ${TEVRA_CORE_PUBLIC_HEADERS} DESTINATION ${TEVRA_INSTALL_INCLUDEDIR} COMPONENT dev)
install(FILES ${TEVRA_VRML_PUBLIC_HEADERS} DESTINATION ${TEVRA_INSTALL_INCLUDEDIR}/frontend COMPONENT dev)

if(TARGET tevra-vrml)
  file(RELATIVE_PATH tool_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(tevra-vrml PROPERTIES INSTALL_RPATH "$ORIGIN/${tool_to_lib}")
  install(TARGETS tevra-vrml RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tool)
  # Its man page (built by help2man) and its bash completion.
  if(TARGET tevra-vrml-man)
    install(FILES ${PROJECT_BINARY_DIR}/man/tevra-vrml.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/tools/share/tevra-vrml.bash DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
    RENAME tevra-vrml COMPONENT tool)
endif()

# The CMake package, relocatable: every path in it is relative to where it is installed.
install(EXPORT TevraVRMLTargets NAMESPACE TevraVRML:: DESTINATION ${TEVRA_INSTALL_CMAKEDIR} COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TevraVRMLConfig.cmake.in
  ${PROJECT_BINARY_DIR}/cmake/TevraVRMLConfig.cmake
  INSTALL_DESTINATION ${TEVRA_INSTALL_CMAKEDIR})
# 0.x: a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cmake/TevraVRMLConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cmake/TevraVRMLConfig.cmake ${PROJECT_BINARY_DIR}/cmake/TevraVRMLConfigVersion.cmake
  DESTINATION ${TEVRA_INSTALL_CMAKEDIR} COMPONENT dev)

# pkg-config files, relocatable through ${pcfiledir}. Boost and OCCT come without
# pkg-config files of their own, so their flags are written out.
file(RELATIVE_PATH TEVRA_PC_TO_PREFIX ${CMAKE_INSTALL_PREFIX}/${TEVRA_INSTALL_PKGCONFIGDIR} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" TEVRA_PC_TO_PREFIX "${TEVRA_PC_TO_PREFIX}")
set(TEVRA_PC_DEPENDENCY_CFLAGS "-I${OpenCASCADE_INCLUDE_DIR}")
set(TEVRA_PC_DEPENDENCY_LIBS "-lTKMath -lTKernel -lboost_serialization")
if(NOT OpenCASCADE_LIBRARY_DIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  string(PREPEND TEVRA_PC_DEPENDENCY_LIBS "-L${OpenCASCADE_LIBRARY_DIR} ")
endif()
foreach(pc tevra-core tevra-vrml)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc DESTINATION ${TEVRA_INSTALL_PKGCONFIGDIR} COMPONENT dev)
endforeach()
