#ifndef VRMLBase_ParserHangupDetector_HeaderFile
#define VRMLBase_ParserHangupDetector_HeaderFile

#include <Base_IFStream.hxx>
#include <scene/VRMLBase_Scene.hxx>
#include <syntax/VRMLBase_ListWatch.hxx>

#include <cstddef>
#include <cstdint>

namespace tevra {
namespace internal {

class VRMLBase_ProgressStatusHelper;
class VRMLBase_ReadReport;

//! Ends a parse that stops advancing. Every statement and field loop calls Update once
//! per step; a step that consumed nothing since the previous call, in front of any
//! character or at the end of the text, throws VRMLBase_InvalidFile.
//! With a progress helper it also reports the position reached every so many characters
//! and ends the parse (VRMLBase_Cancelled) once the status is cancelled: the loops of
//! every body pass here, so a file of one large node reports and stops as well.
class VRMLBase_ParserHangupDetector : public VRMLBase_ListWatch
{
public:
  //! Characters read between two reports of the position: a report costs about as much
  //! as reading a few hundred characters, so this keeps it well below one percent.
  static constexpr std::size_t THE_REPORT_INTERVAL = std::size_t(1) << 18;

  //! Starts with the length of theText up to its first NUL character.
  explicit VRMLBase_ParserHangupDetector(const VRMLBase_View& theText);

  //! Starts with no step seen: for a part of a text read on its own, whose first step
  //! follows the step of the part before it.
  VRMLBase_ParserHangupDetector() noexcept : myLength(static_cast<std::size_t>(-1)), myEnd(nullptr) {}

  //! This guard as it stands, reporting no progress: for the part of a text that begins
  //! where this guard's text begins, read on another thread.
  VRMLBase_ParserHangupDetector Unwatched() const noexcept
  {
    VRMLBase_ParserHangupDetector aCopy(*this);
    aCopy.myProgress = nullptr;
    aCopy.myStream = nullptr;
    aCopy.myReport = nullptr;
    aCopy.myNextRelease = THE_NO_RELEASE;
    return aCopy;
  }

  void Update(const VRMLBase_View& theText)
  {
    const char* anEnd = theText.data() + theText.size();
    if (theText.size() == myLength && anEnd == myEnd) {
      Stalled(theText);
    }
    myLength = theText.size();
    myEnd = anEnd;
    if (myProgress != nullptr) {
      Watch(theText.data());
    } else if (myPartWatch != nullptr && reinterpret_cast<std::uintptr_t>(theText.data()) >= myNextPartReport) {
      myNextPartReport = reinterpret_cast<std::uintptr_t>(theText.data()) + THE_REPORT_INTERVAL;
      myPartWatch->ListAt(theText.data());
    }
    if (reinterpret_cast<std::uintptr_t>(theText.data()) >= myNextRelease) {
      ReleaseBehind(theText.data());
    }
  }

  //! Lets the parse give back the bytes of theStream (not owned; null: none), the text
  //! it reads, as it goes: a read of a large file then holds little of its text at once.
  //! theReport (not owned; optional) locates the warnings in that text: it counts the
  //! lines of inflated text before the text is lost.
  void SetStream(const Base_IFStream* theStream, VRMLBase_ReadReport* theReport = nullptr) noexcept;

  //! Gives back the text more than a step behind thePosition, when it lies in the stream.
  void ReleaseBehind(const char* thePosition);

  //! Reports to theProgress (not owned; null: none) from now on, when its text is longer
  //! than one interval.
  void SetProgress(VRMLBase_ProgressStatusHelper* theProgress);

  //! Tells theWatch (not owned; null: none) the position every interval from theFirst on,
  //! for a part of a text read on another thread, which has no progress of its own.
  void SetPartWatch(VRMLBase_ListWatch* theWatch, const char* theFirst) noexcept
  {
    myPartWatch = theWatch;
    myNextPartReport = reinterpret_cast<std::uintptr_t>(theFirst) + THE_REPORT_INTERVAL;
  }

  //! Reports thePosition (in the text followed) when far enough from the last report.
  void Watch(const char* thePosition);
  void ListAt(const char* thePosition) override { Watch(thePosition); }

private:
  [[noreturn]] static void Stalled(const VRMLBase_View& theText);

  std::size_t myLength;
  const char* myEnd; // end of the text last seen: a step into another text (an expansion) is no stall
  VRMLBase_ProgressStatusHelper* myProgress = nullptr;
  std::size_t myReportBelow = 0; // the next report comes once no more than this is left to read
  static constexpr std::uintptr_t THE_NO_RELEASE = ~std::uintptr_t(0);
  const Base_IFStream* myStream = nullptr;
  VRMLBase_ReadReport* myReport = nullptr;
  std::uintptr_t myNextRelease = THE_NO_RELEASE; // the position from which the text behind is given back
  VRMLBase_ListWatch* myPartWatch = nullptr;
  std::uintptr_t myNextPartReport = 0;
};

} // namespace internal
} // namespace tevra

#endif
