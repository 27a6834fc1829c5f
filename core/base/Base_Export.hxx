#ifndef Base_Export_HeaderFile
#define Base_Export_HeaderFile

// The libraries are built with hidden visibility: a class or function is part of the
// core's binary interface only when it carries this mark. On ELF the same mark serves
// the library that defines the symbol and the code that uses it.
// TEVRA_CORE_LOCAL keeps a part of a marked class out of it: constants every library
// that uses them holds a copy of.
#if defined(__GNUC__)
#define TEVRA_CORE_EXPORT __attribute__((visibility("default")))
#define TEVRA_CORE_LOCAL __attribute__((visibility("hidden")))
#else
#define TEVRA_CORE_EXPORT
#define TEVRA_CORE_LOCAL
#endif

#endif
