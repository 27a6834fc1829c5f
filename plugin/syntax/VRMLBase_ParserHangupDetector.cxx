#include <syntax/VRMLBase_ParserHangupDetector.hxx>

#include <scene/VRMLBase_ReadReport.hxx>
#include <syntax/VRMLBase_InvalidFile.hxx>
#include <syntax/VRMLBase_ProgressStatusHelper.hxx>

#include <cstring>

namespace tevra {
namespace internal {

VRMLBase_ParserHangupDetector::VRMLBase_ParserHangupDetector(const VRMLBase_View& theText)
  : myLength(theText.size()), myEnd(theText.data() + theText.size())
{
  // (memchr must not see the null data of an empty default view)
  const void* aNul = theText.empty() ? nullptr : std::memchr(theText.data(), '\0', theText.size());
  if (aNul != nullptr) {
    myLength = static_cast<std::size_t>(static_cast<const char*>(aNul) - theText.data());
  }
}

void VRMLBase_ParserHangupDetector::Stalled(const VRMLBase_View& theText)
{
  throw VRMLBase_InvalidFile::StalledAt(theText);
}

void VRMLBase_ParserHangupDetector::SetProgress(VRMLBase_ProgressStatusHelper* theProgress)
{
  // The first report by position comes one interval into the text; a text shorter than
  // that is reported by its statements alone.
  const std::size_t aSize = theProgress != nullptr ? theProgress->Size() : 0;
  myProgress = aSize > THE_REPORT_INTERVAL ? theProgress : nullptr;
  myReportBelow = aSize > THE_REPORT_INTERVAL ? aSize - THE_REPORT_INTERVAL : 0;
}

namespace {

//! Text given back at a time, and how far behind the parse it stays.
constexpr std::size_t THE_RELEASE_STEP = std::size_t(8) << 20;
constexpr std::size_t THE_RELEASE_MARGIN = std::size_t(1) << 20;

} // namespace

void VRMLBase_ParserHangupDetector::SetStream(const Base_IFStream* theStream, VRMLBase_ReadReport* theReport) noexcept
{
  myStream = theStream;
  myReport = theReport;
  myNextRelease = theStream != nullptr && theStream->MMapSize() > THE_RELEASE_STEP + THE_RELEASE_MARGIN
                    ? reinterpret_cast<std::uintptr_t>(theStream->MMapData()) + THE_RELEASE_STEP + THE_RELEASE_MARGIN
                    : THE_NO_RELEASE;
}

void VRMLBase_ParserHangupDetector::ReleaseBehind(const char* thePosition)
{
  if (myStream == nullptr) {
    return;
  }
  const std::uintptr_t aBegin = reinterpret_cast<std::uintptr_t>(myStream->MMapData());
  const std::uintptr_t aPosition = reinterpret_cast<std::uintptr_t>(thePosition);
  if (aPosition < aBegin + THE_RELEASE_MARGIN || aPosition > aBegin + myStream->MMapSize()) {
    return; // another text (an expansion), or too near the start
  }
  if (myStream->IsInflated() && myReport != nullptr) {
    myReport->GiveUpTextBefore(thePosition - THE_RELEASE_MARGIN); // inflated text reads as zeros once given back
  }
  myStream->ReleaseBefore(thePosition - THE_RELEASE_MARGIN);
  myNextRelease = aPosition + THE_RELEASE_STEP;
}

void VRMLBase_ParserHangupDetector::Watch(const char* thePosition)
{
  if (myProgress == nullptr || !myProgress->Follows(thePosition)) {
    return;
  }
  const std::size_t aLeft = myProgress->LeftAt(thePosition);
  if (aLeft > myReportBelow) {
    return;
  }
  myReportBelow = aLeft > THE_REPORT_INTERVAL ? aLeft - THE_REPORT_INTERVAL : 0;
  myProgress->Reach(thePosition);
}

} // namespace internal
} // namespace tevra
