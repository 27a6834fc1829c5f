#ifndef VRMLBase_ListWatch_HeaderFile
#define VRMLBase_ListWatch_HeaderFile

#include <syntax/VRMLBase_WatchScope.hxx>

#include <cstddef>

namespace tevra {
namespace internal {

//! What a long number list tells its position to while it is read. A list is one step of
//! the body loops, so without this a file of one large list would report no progress and
//! could not be cancelled until the list ends. Set per parse, on the parse's thread, by
//! VRMLBase_ListWatchScope; the list readers call WatchList() as they go, which tells it
//! every THE_VALUES values.
class VRMLBase_ListWatch
{
public:
  //! Values read between two calls: one call per some hundred kilobytes of text.
  static constexpr std::size_t THE_VALUES = std::size_t(1) << 16;

  //! The list has been read up to thePosition. May throw to end the parse.
  virtual void ListAt(const char* thePosition) = 0;

protected:
  ~VRMLBase_ListWatch() = default;
};

using VRMLBase_ListWatchScope = VRMLBase_WatchScope<VRMLBase_ListWatch>;

//! Called by the list loops with the count of values read so far.
inline void WatchList(std::size_t theCount, const char* thePosition)
{
  if (theCount % VRMLBase_ListWatch::THE_VALUES == 0) {
    if (VRMLBase_ListWatch* aWatch = VRMLBase_ListWatchScope::Current()) {
      aWatch->ListAt(thePosition);
    }
  }
}

} // namespace internal
} // namespace tevra

#endif
