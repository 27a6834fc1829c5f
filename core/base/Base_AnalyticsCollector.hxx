#ifndef Base_AnalyticsCollector_HeaderFile
#define Base_AnalyticsCollector_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace tevra {

class Base_ReaderParameters;
class Base_WriterParameters;

//! Identifies one recorded event (one reader or writer); 0 is no event.
typedef std::uint64_t Base_AnalyticsToken;

//! Records usage events and their parameters in memory. Nothing leaves the process;
//! only the latest MaxEvents() events are kept. Thread-safe.
class TEVRA_CORE_EXPORT Base_AnalyticsCollector
{
public:
  typedef std::vector<std::pair<Base_String, Base_String>> ParamList;

  static Base_AnalyticsCollector& GlobalInstance();

  //! Starts an event named theName and returns its token.
  Base_AnalyticsToken NewEvent(const Base_String& theName);

  //! Adds a key/value pair to the event; ignored for an unknown (or dropped) token.
  void AddParam(Base_AnalyticsToken theToken, const Base_String& theKey, const Base_String& theValue);
  void AddReaderParameters(Base_AnalyticsToken theToken, const Base_ReaderParameters& theParameters);
  void AddWriterParameters(Base_AnalyticsToken theToken, const Base_WriterParameters& theParameters);

  //! The name of the event, empty when unknown.
  Base_String EventName(Base_AnalyticsToken theToken) const;
  //! The parameters recorded for the event, in order.
  ParamList Params(Base_AnalyticsToken theToken) const;

  static constexpr std::size_t MaxEvents() { return 1024; }
  static constexpr std::size_t MaxParamsPerEvent() { return 256; }

private:
  struct Event
  {
    Base_AnalyticsToken Token = 0;
    Base_String Name;
    ParamList Params;
  };

  Event* Find(Base_AnalyticsToken theToken);
  const Event* Find(Base_AnalyticsToken theToken) const;

  mutable std::mutex myMutex;
  std::deque<Event> myEvents; // ordered by token
  Base_AnalyticsToken myNextToken = 1;
};

} // namespace tevra

#endif
