/*
 * Sends each log record to the innermost collector alive on the logging thread, or to stderr when
 * that thread has none. A thread-local pointer is the only link between router and collectors.
 * Each constructor saves the previous pointer and its destructor restores it, so collectors must
 * go in reverse order on the thread that made them.
 */
#include "Python_LogCapture.hxx"

#include <Base_Logger.hxx>

#include <memory>

namespace tevra {
namespace python {

namespace {

thread_local Python_LogCapture* THE_CURRENT = nullptr;

} // namespace

//! The module's one sink: a message goes to the collector of its thread, or to stderr.
class Python_LogRouter : public Base_LogSink
{
public:
  void Write(const Base_LogRecord& theRecord) override
  {
    Python_LogCapture* aCapture = THE_CURRENT;
    if (aCapture == nullptr) {
      myStderr.Write(theRecord);
      return;
    }
    std::vector<std::string>& aList = theRecord.Level >= Base_LogLevel_Error ? aCapture->myErrors : aCapture->myWarnings;
    // A full list drops further messages, and a record below a warning is dropped too.
    if (theRecord.Level >= Base_LogLevel_Warning && aList.size() < Python_LogCapture::THE_CAPACITY) {
      aList.push_back(theRecord.Text.ToUTF8());
    }
  }

private:
  Base_StderrLogSink myStderr;
};

void Python_LogCapture::Install()
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  aLogger.ClearSinks();
  aLogger.AddSink(std::make_shared<Python_LogRouter>());
}

Python_LogCapture::Python_LogCapture() : myPrevious(THE_CURRENT)
{
  THE_CURRENT = this;
}

Python_LogCapture::~Python_LogCapture()
{
  THE_CURRENT = myPrevious;
}

} // namespace python
} // namespace tevra
