#ifndef VRMLRM_ListWatch_HeaderFile
#define VRMLRM_ListWatch_HeaderFile

#include <cstddef>

namespace tevra {
namespace internal {

//! What a long number list tells its position to while it is read. A list is one step of
//! the body loops, so without this a file of one large list would report no progress and
//! could not be cancelled until the list ends. Set per parse, on the parse's thread, by
//! VRMLRM_ListWatchScope; the list readers call ListWatch() every THE_VALUES values.
class VRMLRM_ListWatch
{
public:
  //! Values read between two calls: one call per some hundred kilobytes of text.
  static constexpr std::size_t THE_VALUES = std::size_t(1) << 16;

  //! The watch of this thread's parse; null when none is set.
  static VRMLRM_ListWatch* Current() noexcept;

  //! The list has been read up to thePosition. May throw to end the parse.
  virtual void ListAt(const char* thePosition) = 0;

protected:
  ~VRMLRM_ListWatch() = default;
};

//! Makes theWatch (null: none) the current thread's list watch for its lifetime.
class VRMLRM_ListWatchScope
{
public:
  explicit VRMLRM_ListWatchScope(VRMLRM_ListWatch* theWatch) noexcept;
  ~VRMLRM_ListWatchScope();
  VRMLRM_ListWatchScope(const VRMLRM_ListWatchScope&) = delete;
  VRMLRM_ListWatchScope& operator=(const VRMLRM_ListWatchScope&) = delete;

private:
  VRMLRM_ListWatch* myPrevious;
};

//! Called by the list loops with the count of values read so far.
inline void WatchList(std::size_t theCount, const char* thePosition)
{
  if (theCount % VRMLRM_ListWatch::THE_VALUES == 0) {
    if (VRMLRM_ListWatch* aWatch = VRMLRM_ListWatch::Current()) {
      aWatch->ListAt(thePosition);
    }
  }
}

} // namespace internal
} // namespace tevra

#endif
