# The ThreadSanitizer build (-DTEVRA_TSAN=ON). TSan sees an order between threads only
# where instrumented code makes it, so the oneTBB linked here must be one built with
# -fsanitize=thread (scripts/build-tsan-tbb.sh): Debian's is not, and every task, join and
# wait inside it would then look like a race. The same runtime must serve that oneTBB
# and this tree, so both are built with clang.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TEVRA_TSAN needs clang (CXX=clang++): the instrumented oneTBB is built with clang's runtime")
endif()

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
add_link_options(-fsanitize=thread)

execute_process(COMMAND dpkg-query -W -f=\${source:Version} libtbb-dev
                OUTPUT_VARIABLE tevra_tbb_version RESULT_VARIABLE tevra_tbb_query ERROR_QUIET)
if(NOT tevra_tbb_query EQUAL 0)
  set(tevra_tbb_version unknown)
endif()
set(TEVRA_TSAN_TBB_PREFIX /opt/tevra-tsan-tbb/${tevra_tbb_version} CACHE PATH
    "The oneTBB built with ThreadSanitizer (scripts/build-tsan-tbb.sh prints it)")
if(NOT EXISTS ${TEVRA_TSAN_TBB_PREFIX}/.tevra-tsan-built)
  message(FATAL_ERROR "No oneTBB built with ThreadSanitizer in ${TEVRA_TSAN_TBB_PREFIX}: run "
                      "scripts/build-tsan-tbb.sh, or set TEVRA_TSAN_TBB_PREFIX to the folder it printed")
endif()
# That oneTBB only: a silent fall back to the system's would bring the false reports back.
find_package(TBB REQUIRED CONFIG PATHS ${TEVRA_TSAN_TBB_PREFIX} NO_DEFAULT_PATH)
# OCCT's targets name the system's oneTBB by its path: they get this one instead (the same
# version and soname, so libTKernel loads it as its own).
foreach(occt_library ${OpenCASCADE_LIBRARIES})
  if(NOT TARGET ${occt_library})
    continue()
  endif()
  get_target_property(occt_links ${occt_library} INTERFACE_LINK_LIBRARIES)
  if(occt_links)
    list(TRANSFORM occt_links REPLACE "^.*/libtbb\\.so$" TBB::tbb)
    list(TRANSFORM occt_links REPLACE "^.*/libtbbmalloc\\.so$" TBB::tbbmalloc)
    set_target_properties(${occt_library} PROPERTIES INTERFACE_LINK_LIBRARIES "${occt_links}")
  endif()
endforeach()
message(STATUS "ThreadSanitizer build with the oneTBB of ${TEVRA_TSAN_TBB_PREFIX}")

# OCCT's handle counter, seen by TSan (tests/tsan/Standard_Transient_RefCount.cxx): in
# every executable, exported so that it stands before libTKernel's in the lookup.
add_library(TevraTSanRefCount OBJECT ${CMAKE_SOURCE_DIR}/tests/tsan/Standard_Transient_RefCount.cxx)
target_include_directories(TevraTSanRefCount SYSTEM PRIVATE ${OpenCASCADE_INCLUDE_DIR})
set(tevra_is_executable $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
link_libraries($<${tevra_is_executable}:TevraTSanRefCount>)
add_link_options($<${tevra_is_executable}:LINKER:--export-dynamic-symbol=_ZNK18Standard_Transient19IncrementRefCounterEv,--export-dynamic-symbol=_ZNK18Standard_Transient19DecrementRefCounterEv>)
