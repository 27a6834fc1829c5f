#include <frontend/VRMLBase_FileFormatRecognizer.hxx>

namespace tevra {

std::vector<Base_UTF16String> VRMLBase_FileFormatRecognizer::ReadExtensions() const
{
  return {Base_UTF16String(u".wrl")};
}

std::vector<Base_UTF16String> VRMLBase_FileFormatRecognizer::WriteExtensions() const
{
  return {Base_UTF16String(u".wrl")};
}

} // namespace tevra
