#ifndef Base_Export_HeaderFile
#define Base_Export_HeaderFile

// The libraries are built with hidden visibility: a class or function is part of the
// core's binary interface only when it carries this mark. On ELF the same mark serves
// the library that defines the symbol and the code that uses it.
#if defined(__GNUC__)
#define TEVRA_CORE_EXPORT __attribute__((visibility("default")))
#else
#define TEVRA_CORE_EXPORT
#endif

#endif
