#ifndef VRMLBase_ProgressStatusHelper_HeaderFile
#define VRMLBase_ProgressStatusHelper_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <scene/VRMLBase_Cancelled.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <cstddef>
#include <functional>

namespace tevra {
namespace internal {

//! Reports the characters of a text consumed so far, once every theInterval statements:
//! a report per statement would cost more than a small statement takes to read. Inside a
//! long body or list the parse also reports by position (Reach), so a file of one large
//! node moves its progress too and can be cancelled there.
class VRMLBase_ProgressStatusHelper
{
public:
  VRMLBase_ProgressStatusHelper(const Base_ProgressStatus& theStatus, const VRMLBase_View& theSource, std::size_t theInterval)
    : mySource(&theSource),
      myBegin(theSource.data()),
      myEnd(theSource.data() + theSource.size()),
      myStatus(theStatus),
      myScope(theStatus, -1.0),
      myLastLength(theSource.size()),
      myInterval(theInterval == 0 ? 1 : theInterval)
  {
    myScope.SetRange(0.0, static_cast<double>(theSource.size()));
  }

  //! Counts one statement.
  void Update()
  {
    if (++myCounter % myInterval != 0) {
      return;
    }
    Advance(mySource->size());
  }

  //! Reports the text read up to thePosition when it lies in the text this helper follows
  //! (a position in another text, an expansion, reports nothing); throws
  //! VRMLBase_Cancelled when the status was cancelled.
  void Reach(const char* thePosition)
  {
    MoveTo(thePosition);
    if (myStatus.WasCanceled()) {
      throw VRMLBase_Cancelled();
    }
  }

  //! Reports the text read up to thePosition as Reach does, whatever the cancellation.
  void MoveTo(const char* thePosition)
  {
    if (Follows(thePosition)) {
      Advance(LeftAt(thePosition));
    }
  }

  //! Whether thePosition lies in the text followed.
  bool Follows(const char* thePosition) const
  {
    const std::less<const char*> aBefore;
    return !aBefore(thePosition, myBegin) && !aBefore(myEnd, thePosition);
  }
  //! The length of the text followed.
  std::size_t Size() const { return static_cast<std::size_t>(myEnd - myBegin); }
  //! The characters left to read from thePosition, a position in the text followed.
  std::size_t LeftAt(const char* thePosition) const { return static_cast<std::size_t>(myEnd - thePosition); }

private:
  //! theLength characters are left to read.
  void Advance(std::size_t theLength)
  {
    if (theLength < myLastLength) {
      Base_ProgressScope aStep(myScope, static_cast<double>(myLastLength - theLength));
      myLastLength = theLength;
    }
  }

  const VRMLBase_View* mySource;
  const char* myBegin;
  const char* myEnd;
  Base_ProgressStatus myStatus;
  Base_ProgressScope myScope;
  std::size_t myLastLength;
  std::size_t myInterval;
  std::size_t myCounter = 0;
};

} // namespace internal
} // namespace tevra

#endif
