// A shared library that is not a plug-in: it exports no CreateConverterFactory of its own,
// but links the VRML plug-in, whose entry point a lookup through this library would find.
#include <frontend/VRML_ReaderParameters.hxx>

extern "C" int TevraTestNoEntryPointAnswer()
{
  return tevra::VRML_ReaderParameters().ReadInlines() ? 1 : 0;
}
