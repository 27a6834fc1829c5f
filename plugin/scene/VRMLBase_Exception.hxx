#ifndef VRMLBase_Exception_HeaderFile
#define VRMLBase_Exception_HeaderFile

#include <Base_Exception.hxx>

#include <string>

namespace tevra {
namespace internal {

//! The plug-in's own errors; the reader front end catches these and logs them. A parse
//! error may say where it stopped: a position in the text being read and what stands
//! there, so the message can point at the line and column.
class VRMLBase_Exception : public Base_Exception
{
public:
  using Base_Exception::Base_Exception;

  VRMLBase_Exception(const Base_UTF16String& theMessage, const char* thePosition, const std::string& theDetail)
    : Base_Exception(theMessage), myPosition(thePosition), myDetail(theDetail)
  {}

  //! Where in the text the parse stopped; null when not known. It may lie in another text
  //! than the file's (an expansion), which the reader then does not locate.
  const char* Position() const noexcept { return myPosition; }
  //! What was found there ("unexpected \"}\""); empty when not known.
  const std::string& Detail() const noexcept { return myDetail; }

private:
  const char* myPosition = nullptr;
  std::string myDetail;
};

} // namespace internal
} // namespace tevra

#endif
