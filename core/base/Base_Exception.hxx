/*
 * Holds an error message as UTF-16 together with a UTF-8 copy converted once in the constructor,
 * for callers that catch std::exception.
 */
#ifndef Base_Exception_HeaderFile
#define Base_Exception_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <exception>
#include <string>

namespace tevra {

//! Root of the SDK's exceptions: a UTF-16 message.
class TEVRA_CORE_EXPORT Base_Exception : public std::exception
{
public:
  explicit Base_Exception(const Base_UTF16String& message) : myMessage(message), myUTF8(message.ToUTF8()) {}

  const Base_UTF16String& What() const noexcept { return myMessage; }
  const char* what() const noexcept override { return myUTF8.c_str(); }

private:
  Base_UTF16String myMessage;
  // Stored because what() returns a pointer into it, valid as long as the exception lives.
  std::string myUTF8;
};

} // namespace tevra

#endif
