#ifndef VRMLBase_FileFormatRecognizer_HeaderFile
#define VRMLBase_FileFormatRecognizer_HeaderFile

#include <Base_FileFormatRecognizer.hxx>

namespace tevra {

//! VRML files are ".wrl", for reading and for writing (compressed ones too: the reader
//! inflates them).
class VRMLBase_FileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
  std::vector<Base_UTF16String> ReadExtensions() const override;
  std::vector<Base_UTF16String> WriteExtensions() const override;
};

} // namespace tevra

#endif
