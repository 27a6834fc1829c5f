# How the two shared libraries are made: each compiles its sources once into an object
# library with hidden visibility, links the shared library from those objects, and offers
# the same objects to tests, fuzz targets and benchmarks that reach inside (the targets
# TevraCoreInternal and TevraVRMLInternal), so those never depend on a symbol the shared
# library does not export.

function(tevra_hidden_objects target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
endfunction()

# Links the shared library target with the version script map: only what it lets
# through is exported.
function(tevra_export_list target map)
  target_link_options(${target} PRIVATE LINKER:--version-script=${map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# Makes target a versioned shared library (SONAME lib<target>.so.<project version>)
# that exports what the version script cmake/<target>.map lets through.
function(tevra_shared_library target)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION})
  tevra_export_list(${target} ${PROJECT_SOURCE_DIR}/cmake/${target}.map)
  # A symbol the library uses but nobody exports must fail the link, not the first load.
  # The sanitizer runtimes come with the executable, so those builds leave them open.
  if(NOT TEVRA_SANITIZE AND NOT TEVRA_FUZZ AND NOT TEVRA_TSAN)
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# Sets result to the headers of all_headers that are installed: not named in
# private_names and not declaring anything in tevra::internal. A private header that
# exports a class is a mistake either way, and stops the configuration.
function(tevra_public_headers result all_headers private_names)
  set(public)
  foreach(header ${all_headers})
    get_filename_component(name ${header} NAME)
    file(STRINGS ${header} internal_lines REGEX "^namespace internal")
    if(name IN_LIST private_names OR internal_lines)
      file(STRINGS ${header} export_lines REGEX "TEVRA_[A-Z]+_EXPORT")
      if(export_lines)
        message(FATAL_ERROR "${name} is private but exports a class: install it (take it off the "
                            "private list) or take the export mark off")
      endif()
      continue()
    endif()
    list(APPEND public ${header})
  endforeach()
  set(${result} ${public} PARENT_SCOPE)
endfunction()
