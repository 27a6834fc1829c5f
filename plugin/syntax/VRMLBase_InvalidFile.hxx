#ifndef VRMLBase_InvalidFile_HeaderFile
#define VRMLBase_InvalidFile_HeaderFile

#include <scene/VRMLBase_Exception.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <cstdio>
#include <string>

namespace tevra {
namespace internal {

//! The parse error of both versions: the text stopped advancing, or nested too deep.
class VRMLBase_InvalidFile : public VRMLBase_Exception
{
public:
  VRMLBase_InvalidFile() : VRMLBase_Exception(Base_UTF16String("Invalid source")) {}
  //! Stopped at thePosition, where theDetail says what was found.
  VRMLBase_InvalidFile(const char* thePosition, const std::string& theDetail)
    : VRMLBase_Exception(Base_UTF16String("Invalid source"), thePosition, theDetail)
  {}

  //! The parse stopped advancing in front of theText.
  static VRMLBase_InvalidFile StalledAt(const VRMLBase_View& theText)
  {
    if (theText.empty()) {
      return VRMLBase_InvalidFile(theText.data(), "the text ends before the node is closed");
    }
    const unsigned char aByte = static_cast<unsigned char>(theText.front());
    if (aByte > 0x20 && aByte < 0x7F) {
      return VRMLBase_InvalidFile(theText.data(), std::string("unexpected \"") + theText.front() + "\"");
    }
    char aText[32];
    std::snprintf(aText, sizeof(aText), "unexpected byte 0x%02X", aByte);
    return VRMLBase_InvalidFile(theText.data(), aText);
  }

  //! A node body at thePosition would nest deeper than theLimit.
  static VRMLBase_InvalidFile TooDeepAt(const char* thePosition, int theLimit)
  {
    return VRMLBase_InvalidFile(thePosition, "nodes nested deeper than " + std::to_string(theLimit) + " levels");
  }
};

} // namespace internal
} // namespace tevra

#endif
