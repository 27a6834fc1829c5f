#ifndef ToolLog_HeaderFile
#define ToolLog_HeaderFile

#include <Base_Logger.hxx>

#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! Collects the library's messages of one job (the read, transfer and write of a file) on
//! the thread that runs it, so that a failure is reported once, with the library's own
//! reason, and jobs on other threads do not mix their messages. Messages logged outside a
//! job go to stderr as "tevra-vrml: ...".
class ToolLog
{
public:
  //! Puts the tool's router in place of the logger's sinks; called once, at start.
  static void Install();

  //! Becomes the current thread's collector until it goes.
  ToolLog();
  ~ToolLog();
  ToolLog(const ToolLog&) = delete;
  ToolLog& operator=(const ToolLog&) = delete;

  //! Texts (UTF-8) of the messages at error level, in order.
  std::vector<std::string> Errors() const;
  //! Texts of the warnings, in order.
  std::vector<std::string> Warnings() const;

  //! The most messages one job keeps: the reader already logs only a few per kind.
  static constexpr std::size_t THE_CAPACITY = 1000;

private:
  friend class ToolLogRouter;
  std::vector<std::string> Texts(int theMinLevel, int theMaxLevel) const;

  ToolLog* myPrevious;
  std::vector<Base_LogRecord> myRecords;
};

} // namespace tool
} // namespace tevra

#endif
