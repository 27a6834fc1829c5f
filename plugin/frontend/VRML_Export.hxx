#ifndef VRML_Export_HeaderFile
#define VRML_Export_HeaderFile

// The plug-in is built with hidden visibility: it exports only what carries this mark
// (the front-end classes and the entry points), so the parsers, drivers and their
// dependencies inside cannot clash with another library's.
#if defined(__GNUC__)
#define TEVRA_VRML_EXPORT __attribute__((visibility("default")))
#else
#define TEVRA_VRML_EXPORT
#endif

#endif
