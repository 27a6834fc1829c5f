#ifndef Base_Logger_HeaderFile
#define Base_Logger_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tevra {

//! Message levels; a logger accepts the levels at or above its threshold.
enum Base_LogLevel : int
{
  Base_LogLevel_Trace = 0,
  Base_LogLevel_Debug = 1,
  Base_LogLevel_Info = 2,
  Base_LogLevel_Warning = 3,
  Base_LogLevel_Error = 4,
  Base_LogLevel_Off = 5
};

//! Where a message comes from.
struct TEVRA_CORE_EXPORT Base_LogLocation
{
  const char* Function = "";
  const char* File = "";
  int Line = 0;
};

//! One accepted message.
struct TEVRA_CORE_EXPORT Base_LogRecord
{
  int Level = 0;
  Base_UTF16String Text;
  std::string Function;
  std::string File;
  int Line = 0;
};

//! Receives the accepted messages.
class TEVRA_CORE_EXPORT Base_LogSink
{
public:
  virtual ~Base_LogSink() = default;
  virtual void Write(const Base_LogRecord& theRecord) = 0;
};

//! Writes "[level] text" lines to stderr.
class TEVRA_CORE_EXPORT Base_StderrLogSink : public Base_LogSink
{
public:
  void Write(const Base_LogRecord& theRecord) override;
};

//! Keeps the messages in memory, for tests and for callers that show errors themselves.
//! It keeps the last Capacity() records and drops older ones.
class TEVRA_CORE_EXPORT Base_CaptureLogSink : public Base_LogSink
{
public:
  void Write(const Base_LogRecord& theRecord) override;
  std::vector<Base_LogRecord> Records() const;
  //! The text of the last message in UTF-8, or empty.
  std::string LastText() const;
  std::size_t Size() const;
  void Clear();

  static constexpr std::size_t Capacity() { return 4096; }

private:
  mutable std::mutex myMutex;
  std::deque<Base_LogRecord> myRecords; // dropping the oldest must not move the rest
};

//! Takes the messages of the global logger for its lifetime: they go to its capture sink
//! and to no other sink (nothing is printed meanwhile), and the threshold is theThreshold.
//! Both are restored on destruction. Captures that overlap each receive every message.
class TEVRA_CORE_EXPORT Base_ScopedLogCapture
{
public:
  explicit Base_ScopedLogCapture(int theThreshold = Base_LogLevel_Trace);
  ~Base_ScopedLogCapture();
  Base_ScopedLogCapture(const Base_ScopedLogCapture&) = delete;
  Base_ScopedLogCapture& operator=(const Base_ScopedLogCapture&) = delete;

  const Base_CaptureLogSink& Sink() const noexcept { return *mySink; }
  Base_CaptureLogSink& Sink() noexcept { return *mySink; }

private:
  std::shared_ptr<Base_CaptureLogSink> mySink;
  int myPreviousThreshold;
};

//! The process-wide logger: a threshold and a list of sinks. Thread-safe. It starts with
//! a stderr sink and the threshold Base_LogLevel_Warning.
class TEVRA_CORE_EXPORT Base_Logger
{
public:
  static Base_Logger& GlobalInstance();

  //! True when a message of the level would reach the sinks (level >= threshold and a
  //! sink is attached).
  bool CanAccept(int theLevel) const;
  //! Hands the message to every sink, whatever the threshold.
  void ForcedLog(int theLevel, const Base_UTF16String& theText, const Base_LogLocation& theLocation = Base_LogLocation());
  //! ForcedLog when CanAccept(theLevel).
  void Log(int theLevel, const Base_UTF16String& theText, const Base_LogLocation& theLocation = Base_LogLocation());

  void SetThreshold(int theLevel);
  int Threshold() const;

  void AddSink(const std::shared_ptr<Base_LogSink>& theSink);
  void RemoveSink(const std::shared_ptr<Base_LogSink>& theSink);
  //! Detaches every sink (the stderr sink attached at start-up included).
  void ClearSinks();

  //! While one or more captures are attached, messages go to them instead of the sinks
  //! (Base_ScopedLogCapture).
  void AddCapture(const std::shared_ptr<Base_LogSink>& theSink);
  void RemoveCapture(const std::shared_ptr<Base_LogSink>& theSink);

private:
  Base_Logger();

  mutable std::mutex myMutex;
  int myThreshold;
  std::vector<std::shared_ptr<Base_LogSink>> mySinks;
  std::vector<std::shared_ptr<Base_LogSink>> myCaptures;
};

} // namespace tevra

#endif
