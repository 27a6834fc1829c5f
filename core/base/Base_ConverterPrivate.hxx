#ifndef Base_ConverterPrivate_HeaderFile
#define Base_ConverterPrivate_HeaderFile

#include "Base_AnalyticsCollector.hxx"
#include "Base_Export.hxx"
#include "Base_ProgressStatus.hxx"

namespace tevra {

//! What every reader and writer implementation holds: the progress status of its
//! operations and the analytics event that records them.
class TEVRA_CORE_EXPORT Base_ConverterPrivate
{
public:
  Base_ConverterPrivate(const Base_ConverterPrivate&) = delete;
  Base_ConverterPrivate& operator=(const Base_ConverterPrivate&) = delete;
  virtual ~Base_ConverterPrivate() = default;

  const Base_ProgressStatus& ProgressStatus() const noexcept { return myProgressStatus; }
  void SetProgressStatus(const Base_ProgressStatus& theStatus) { myProgressStatus = theStatus; }
  Base_AnalyticsToken EventToken() const noexcept { return myEventToken; }

protected:
  //! Starts an analytics event named theEventName.
  explicit Base_ConverterPrivate(const char* theEventName)
    : myEventToken(Base_AnalyticsCollector::GlobalInstance().NewEvent(theEventName))
  {}

private:
  Base_ProgressStatus myProgressStatus;
  Base_AnalyticsToken myEventToken;
};

} // namespace tevra

#endif
