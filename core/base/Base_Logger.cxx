/*
 * Filters log messages by level and hands the accepted ones to the attached sinks. Log asks
 * CanAccept first and then calls ForcedLog, which builds one record and writes it to a snapshot of
 * the receiver list. Captures, when present, replace the ordinary sinks in that snapshot. The
 * logger's mutex guards its threshold and both lists, while each capture sink guards its own
 * records with a separate mutex.
 */
#include "Base_Logger.hxx"

#include <algorithm>
#include <cstdio>

namespace tevra {

namespace {

// Base_LogLevel_Off and values outside the enumeration give "log"; they can get here because
// ForcedLog does not check the level.
const char* LevelName(int theLevel)
{
  switch (theLevel) {
    case Base_LogLevel_Trace: return "trace";
    case Base_LogLevel_Debug: return "debug";
    case Base_LogLevel_Info: return "info";
    case Base_LogLevel_Warning: return "warning";
    case Base_LogLevel_Error: return "error";
    default: return "log";
  }
}

} // namespace

void Base_StderrLogSink::Write(const Base_LogRecord& theRecord)
{
  // The source location stays in the record, for sinks that want it; a user reads the text.
  std::fprintf(stderr, "[%s] %s\n", LevelName(theRecord.Level), theRecord.Text.ToUTF8().c_str());
}

void Base_CaptureLogSink::Write(const Base_LogRecord& theRecord)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // Dropping before adding keeps the size within Capacity(): with 4096 records held, the next one
  // pushes out the oldest.
  if (myRecords.size() >= Capacity()) {
    myRecords.pop_front();
  }
  myRecords.push_back(theRecord);
}

std::vector<Base_LogRecord> Base_CaptureLogSink::Records() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // The copy is made under the lock, so the caller can walk it while other threads keep writing.
  return std::vector<Base_LogRecord>(myRecords.begin(), myRecords.end());
}

std::string Base_CaptureLogSink::LastText() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return myRecords.empty() ? std::string() : myRecords.back().Text.ToUTF8();
}

std::size_t Base_CaptureLogSink::Size() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return myRecords.size();
}

void Base_CaptureLogSink::Clear()
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myRecords.clear();
}

Base_Logger::Base_Logger() : myThreshold(Base_LogLevel_Warning)
{
  mySinks.push_back(std::make_shared<Base_StderrLogSink>());
}

Base_Logger& Base_Logger::GlobalInstance()
{
  static Base_Logger THE_LOGGER;
  return THE_LOGGER;
}

bool Base_Logger::CanAccept(int theLevel) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // With the threshold at Warning (3), Error (4) passes and Info (2) does not. Off (5) is never
  // accepted, so a threshold of Off silences Log.
  return theLevel >= myThreshold && theLevel < Base_LogLevel_Off && (!mySinks.empty() || !myCaptures.empty());
}

void Base_Logger::ForcedLog(int theLevel, const Base_UTF16String& theText, const Base_LogLocation& theLocation)
{
  Base_LogRecord aRecord;
  aRecord.Level = theLevel;
  aRecord.Text = theText;
  // A std::string must not be assigned a null pointer, so a null name becomes empty text.
  aRecord.Function = theLocation.Function ? theLocation.Function : "";
  aRecord.File = theLocation.File ? theLocation.File : "";
  aRecord.Line = theLocation.Line;

  // Sinks are called outside the lock, so a sink may log or change the sink list. While a
  // capture is in place, it takes the messages instead of the sinks.
  std::vector<std::shared_ptr<Base_LogSink>> aSinks;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    // The copied shared pointers keep each sink alive through the loop, even if it is detached
    // meanwhile; such a sink may still get this message.
    aSinks = myCaptures.empty() ? mySinks : myCaptures;
  }
  for (const auto& aSink : aSinks) {
    aSink->Write(aRecord);
  }
}

void Base_Logger::Log(int theLevel, const Base_UTF16String& theText, const Base_LogLocation& theLocation)
{
  // CanAccept releases the mutex before ForcedLog locks it again, as std::mutex is not recursive.
  if (CanAccept(theLevel)) {
    ForcedLog(theLevel, theText, theLocation);
  }
}

void Base_Logger::SetThreshold(int theLevel)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myThreshold = theLevel;
}

int Base_Logger::Threshold() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return myThreshold;
}

void Base_Logger::AddSink(const std::shared_ptr<Base_LogSink>& theSink)
{
  if (!theSink) {
    return;
  }
  std::lock_guard<std::mutex> aLock(myMutex);
  // A sink attached twice would write each message twice.
  if (std::find(mySinks.begin(), mySinks.end(), theSink) == mySinks.end()) {
    mySinks.push_back(theSink);
  }
}

void Base_Logger::RemoveSink(const std::shared_ptr<Base_LogSink>& theSink)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  mySinks.erase(std::remove(mySinks.begin(), mySinks.end(), theSink), mySinks.end());
}

void Base_Logger::AddCapture(const std::shared_ptr<Base_LogSink>& theSink)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // ForcedLog calls every entry unchecked, so theSink must not be null.
  myCaptures.push_back(theSink);
}

void Base_Logger::RemoveCapture(const std::shared_ptr<Base_LogSink>& theSink)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myCaptures.erase(std::remove(myCaptures.begin(), myCaptures.end(), theSink), myCaptures.end());
}

void Base_Logger::ClearSinks()
{
  std::lock_guard<std::mutex> aLock(myMutex);
  mySinks.clear();
}

// The old threshold is read before the body replaces it. Nested scopes must end in reverse order:
// from 3, an outer scope saves 3 and sets 0, an inner one saves 0, and unwinding restores 0, then
// 3.
Base_ScopedLogCapture::Base_ScopedLogCapture(int theThreshold)
  : mySink(std::make_shared<Base_CaptureLogSink>()), myPreviousThreshold(Base_Logger::GlobalInstance().Threshold())
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  aLogger.SetThreshold(theThreshold);
  aLogger.AddCapture(mySink);
}

Base_ScopedLogCapture::~Base_ScopedLogCapture()
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  aLogger.RemoveCapture(mySink);
  aLogger.SetThreshold(myPreviousThreshold);
}

} // namespace tevra
