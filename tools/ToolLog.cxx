/*
 * Sends each library message to the collector active on the logging thread, or to stderr when
 * there is none. A ToolLog makes itself current through a thread-local pointer and restores the
 * previous one when destroyed, so collectors can nest but must go in reverse order of creation, on
 * the thread that made them.
 */
#include "ToolLog.hxx"

#include <iostream>
#include <memory>

namespace tevra {
namespace tool {

namespace {

thread_local ToolLog* THE_CURRENT = nullptr;

} // namespace

//! The one sink of the tool: a message goes to the collector of its thread, or to stderr.
class ToolLogRouter : public Base_LogSink
{
public:
  void Write(const Base_LogRecord& theRecord) override
  {
    if (ToolLog* aLog = THE_CURRENT) {
      // Messages beyond the capacity are dropped without notice, which bounds the memory of one
      // job.
      if (aLog->myRecords.size() < ToolLog::THE_CAPACITY) {
        aLog->myRecords.push_back(theRecord);
      }
      return;
    }
    std::cerr << "tevra-vrml: " << (theRecord.Level == Base_LogLevel_Warning ? "warning: " : "") << theRecord.Text.ToUTF8() << "\n";
  }
};

void ToolLog::Install()
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  aLogger.ClearSinks();
  aLogger.AddSink(std::make_shared<ToolLogRouter>());
}

ToolLog::ToolLog() : myPrevious(THE_CURRENT)
{
  THE_CURRENT = this;
}

ToolLog::~ToolLog()
{
  THE_CURRENT = myPrevious;
}

std::vector<std::string> ToolLog::Texts(int theMinLevel, int theMaxLevel) const
{
  std::vector<std::string> aTexts;
  for (const Base_LogRecord& aRecord : myRecords) {
    if (aRecord.Level >= theMinLevel && aRecord.Level <= theMaxLevel) {
      aTexts.push_back(aRecord.Text.ToUTF8());
    }
  }
  return aTexts;
}

std::vector<std::string> ToolLog::Errors() const
{
  return Texts(Base_LogLevel_Error, Base_LogLevel_Error);
}

std::vector<std::string> ToolLog::Warnings() const
{
  return Texts(Base_LogLevel_Warning, Base_LogLevel_Warning);
}

} // namespace tool
} // namespace tevra
