# cpack -G DEB (in the build folder): three Debian packages from the install components,
# written to <build>/packages.
include(GNUInstallDirs)
#   libtevravrml0.1   the shared libraries and the plug-in link (runtime)
#   libtevravrml-dev  headers, CMake package, pkg-config files, the unversioned links
#   tevra-vrml        the command-line tool
#   libtevravrml-bindings  the Java and C# bindings, when they are built
#   python3-tevra     the Python package tevra, when it is built
# The runtime and tool packages get their library dependencies from dpkg-shlibdeps; the
# -dev package names what find_package and the headers need. Each package's description
# begins with its own synopsis (no project-wide summary is set, which CPack would put in
# front of every one), and each carries the licence as its copyright file.
set(CPACK_PACKAGE_NAME tevra-vrml)
set(CPACK_PACKAGE_VENDOR "The TevraVRML authors")
set(CPACK_PACKAGE_CONTACT "The TevraVRML authors <tevra-vrml@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The licence in Debian's machine-readable copyright format, for /usr/share/doc/PACKAGE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE tevra_license)
string(REGEX REPLACE "^BSD 3-Clause License\n\n" "" tevra_license "${tevra_license}")
string(REGEX REPLACE "\n$" "" tevra_license "${tevra_license}")
string(REGEX REPLACE "\n\n" "\n.\n" tevra_license "${tevra_license}")
string(REGEX REPLACE "\n" "\n " tevra_license "${tevra_license}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: TevraVRML\n"
  "Upstream-Contact: ${CPACK_PACKAGE_CONTACT}\n\n"
  "Files: *\n"
  "Copyright: 2026-2027 The TevraVRML authors\n"
  "License: BSD-3-clause\n"
  " ${tevra_license}\n")
#! tevra_package_copyright(COMPONENT PACKAGE): the copyright file of PACKAGE, made of COMPONENT.
function(tevra_package_copyright component package)
  install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endfunction()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL runtime dev tool)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
# The tool needs the libraries of the runtime package, found where cpack stages them.
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/Linux/DEB/${CPACK_PACKAGE_FILE_NAME}/runtime${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})

set(runtime_package libtevravrml${PROJECT_VERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# FreeType, fontconfig and GLU come through dpkg-shlibdeps; the font text is drawn with
# by default is no library, so it is named.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "VRML 1.0 and 2.0 import and export libraries
libTevraCore (model, scene graph, streams, logging, converter framework) and
libTevraVRML, which reads VRML 1.0 and 2.0 files (plain or gzip-compressed) into a
model and writes models as VRML 2.0 with their textures.")
tevra_package_copyright(runtime ${runtime_package})

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libtevravrml-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "${runtime_package} (= ${PROJECT_VERSION}), libboost-dev (>= 1.74), libboost-serialization-dev (>= 1.74), libocct-foundation-dev, libtbb-dev, zlib1g-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION "development files for the TevraVRML libraries
Headers, the CMake package (find_package(TevraVRML)) and the pkg-config files
tevra-core.pc and tevra-vrml.pc, to build C++ programs that read and write VRML
1.0 and 2.0 models.")
tevra_package_copyright(dev libtevravrml-dev)

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME tevra-vrml)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "${runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_TOOL_DESCRIPTION "command-line converter for VRML files
tevra-vrml shows what VRML 1.0 and 2.0 files hold (counts, extent, warnings, as
text or JSON) and converts them to VRML 2.0, one file or whole folders and lists
on all cores, resumable, for GNU parallel and cluster schedulers.")
tevra_package_copyright(tool tevra-vrml)

if(TARGET TevraVRMLJava OR TARGET TevraVRMLCSharp)
  list(APPEND CPACK_COMPONENTS_ALL bindings)
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_NAME libtevravrml-bindings)
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_DEPENDS "${runtime_package} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_SUGGESTS "default-jre-headless | java-runtime-headless, mono-runtime")
  set(CPACK_COMPONENT_BINDINGS_DESCRIPTION "Java and C# bindings of the TevraVRML libraries
TevraVRML.jar with its JNI library and TevraVRML.dll with its P/Invoke library:
VRML 1.0 and 2.0 import and export from Java and .NET (Mono) programs.")
  tevra_package_copyright(bindings libtevravrml-bindings)
endif()

if(TARGET _tevra)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tevra)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for this interpreter's ABI only.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "${runtime_package} (= ${PROJECT_VERSION}), python3 (>= ${TEVRA_PYTHON_VERSION}), python3 (<< ${TEVRA_PYTHON_NEXT_VERSION}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-meshio")
  set(CPACK_COMPONENT_PYTHON_DESCRIPTION "Python package for VRML models as numpy arrays
The package tevra reads VRML 1.0 and 2.0 files into models whose points,
triangles, colours and placements are numpy arrays (views, not copies), writes
models as VRML 2.0, and gives meshio a VRML format.")
  tevra_package_copyright(python python3-tevra)
endif()

include(CPack)
