#ifndef ToolLog_HeaderFile
#define ToolLog_HeaderFile

#include <Base_Logger.hxx>

#include <string>

namespace tevra {
namespace tool {

//! Routes the library's messages into memory while a command runs, so that a failure
//! is reported once, with the library's own reason.
class ToolLog
{
public:
  ToolLog();
  ~ToolLog();
  ToolLog(const ToolLog&) = delete;
  ToolLog& operator=(const ToolLog&) = delete;

  //! The last message logged while the command ran (UTF-8), or empty.
  std::string LastMessage() const;

  //! Prints "tevra-vrml: theWhat: <last logged message>" (or only theWhat) to stderr.
  void ReportFailure(const std::string& theWhat) const;

private:
  std::shared_ptr<Base_CaptureLogSink> mySink;
};

} // namespace tool
} // namespace tevra

#endif
