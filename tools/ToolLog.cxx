#include "ToolLog.hxx"

#include <iostream>

namespace tevra {
namespace tool {

ToolLog::ToolLog() : mySink(std::make_shared<Base_CaptureLogSink>())
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  aLogger.ClearSinks();
  aLogger.AddSink(mySink);
}

ToolLog::~ToolLog()
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  aLogger.RemoveSink(mySink);
  aLogger.AddSink(std::make_shared<Base_StderrLogSink>());
}

std::string ToolLog::LastMessage() const
{
  return mySink->LastText();
}

void ToolLog::ReportFailure(const std::string& theWhat) const
{
  const std::string aReason = LastMessage();
  std::cerr << "tevra-vrml: " << theWhat;
  if (!aReason.empty()) {
    std::cerr << ": " << aReason;
  }
  std::cerr << "\n";
}

} // namespace tool
} // namespace tevra
