#ifndef Python_LogCapture_HeaderFile
#define Python_LogCapture_HeaderFile

#include <string>
#include <vector>

namespace tevra {
namespace python {

//! Keeps the library's messages of one job (a read or a write) on the thread that runs
//! it, so that a failure raises the library's own reason and jobs on other threads do not
//! mix their messages. Messages logged outside a job go to stderr.
class Python_LogCapture
{
public:
  //! Puts the module's router in place of the logger's sinks; called once, at import.
  static void Install();

  //! Becomes the current thread's collector until it goes.
  Python_LogCapture();
  ~Python_LogCapture();
  Python_LogCapture(const Python_LogCapture&) = delete;
  Python_LogCapture& operator=(const Python_LogCapture&) = delete;

  //! Texts (UTF-8) of the errors, in order.
  const std::vector<std::string>& Errors() const noexcept { return myErrors; }
  //! Texts of the warnings, in order.
  const std::vector<std::string>& Warnings() const noexcept { return myWarnings; }

  //! The most messages of each level one job keeps: the reader already logs only a few
  //! per kind of warning.
  static constexpr std::size_t THE_CAPACITY = 1000;

private:
  friend class Python_LogRouter;
  Python_LogCapture* myPrevious;
  std::vector<std::string> myErrors;
  std::vector<std::string> myWarnings;
};

} // namespace python
} // namespace tevra

#endif
