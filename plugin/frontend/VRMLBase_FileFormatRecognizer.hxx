#ifndef VRMLBase_FileFormatRecognizer_HeaderFile
#define VRMLBase_FileFormatRecognizer_HeaderFile

#include <Base_FileFormatRecognizer.hxx>

namespace tevra {

//! VRML files read are ".wrl", ".wrz" (the gzip-compressed form) and ".vrml", each also
//! with ".gz" after it; the reader inflates gzip data whatever the name. Files written
//! are ".wrl" (plain text).
class VRMLBase_FileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
  std::vector<Base_UTF16String> ReadExtensions() const override;
  std::vector<Base_UTF16String> WriteExtensions() const override;
};

} // namespace tevra

#endif
