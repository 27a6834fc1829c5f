# cpack -G DEB (in the build folder): three Debian packages from the install components,
# written to <build>/packages.
#   libtevravrml0.1   the shared libraries and the plug-in link (runtime)
#   libtevravrml-dev  headers, CMake package, pkg-config files, the unversioned links
#   tevra-vrml        the command-line tool
#   libtevravrml-bindings  the Java and C# bindings, when they are built
#   python3-tevra     the Python package tevra, when it is built
# The runtime and tool packages get their library dependencies from dpkg-shlibdeps; the
# -dev package names what find_package and the headers need.
set(CPACK_PACKAGE_NAME tevra-vrml)
set(CPACK_PACKAGE_VENDOR "TevraVRML developers")
set(CPACK_PACKAGE_CONTACT "TevraVRML developers <tevra-vrml@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "VRML import and export for the Tevra model converter")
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
include(GNUInstallDirs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/Linux/DEB/${CPACK_PACKAGE_FILE_NAME}/runtime${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})

set(runtime_package libtevravrml${PROJECT_VERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "TevraVRML shared libraries
 libTevraCore (model, scene graph, streams, logging, converter framework) and
 libTevraVRML, which reads VRML 2.0 files into a model and writes models as VRML 2.0.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libtevravrml-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "${runtime_package} (= ${PROJECT_VERSION}), libboost-dev (>= 1.74), libboost-serialization-dev (>= 1.74), libocct-foundation-dev, libtbb-dev, zlib1g-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION "TevraVRML development files
 Headers, the CMake package (find_package(TevraVRML)) and the pkg-config files
 tevra-core.pc and tevra-vrml.pc.")

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME tevra-vrml)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "${runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_TOOL_DESCRIPTION "tevra-vrml command-line converter
 Converts VRML files and shows what they hold.")

if(TARGET TevraVRMLJava OR TARGET TevraVRMLCSharp)
  list(APPEND CPACK_COMPONENTS_ALL bindings)
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_NAME libtevravrml-bindings)
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_DEPENDS "${runtime_package} (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_BINDINGS_PACKAGE_SUGGESTS "default-jre-headless | java-runtime-headless, mono-runtime")
  set(CPACK_COMPONENT_BINDINGS_DESCRIPTION "TevraVRML for Java and C#
 TevraVRML.jar with its JNI library and TevraVRML.dll with its P/Invoke library.")
endif()

if(TARGET _tevra)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-tevra)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for this interpreter's ABI only.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "${runtime_package} (= ${PROJECT_VERSION}), python3 (>= ${TEVRA_PYTHON_VERSION}), python3 (<< ${TEVRA_PYTHON_NEXT_VERSION}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-meshio")
  set(CPACK_COMPONENT_PYTHON_DESCRIPTION "TevraVRML for Python
 The package tevra: VRML files read into models whose arrays are numpy views, written
 back as VRML 2.0, and a VRML format for meshio.")
endif()

include(CPack)
