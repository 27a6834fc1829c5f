// A shared library that is not a plug-in: it exports no CreateConverterFactory of its own,
// but links the VRML plug-in, whose entry point a lookup through this library would find.
#include <frontend/VRMLBase_FileFormatRecognizer.hxx>

extern "C" int TevraTestNoEntryPointAnswer()
{
  return static_cast<int>(tevra::VRMLBase_FileFormatRecognizer().ReadExtensions().size());
}
