/*
 * Draws a one-line progress bar on standard error while other threads work. ToolProgress keeps the
 * running jobs and the count of finished ones under one mutex; its thread wakes about every 100
 * ms, combines them into a fraction and hands that to ProgressBar, which decides whether a redraw
 * is due. Printed text takes the same mutex and clears the bar first, so the two never mix. When
 * the bar is not wanted no thread is started, nothing is drawn, and clearing writes nothing.
 */
#include "ProgressBar.hxx"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include <sys/ioctl.h>
#include <unistd.h>

namespace tevra {
namespace tool {

namespace {

std::size_t TerminalWidth()
{
  winsize aSize{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &aSize) == 0 && aSize.ws_col >= 20) {
    return aSize.ws_col;
  }
  return 80;
}

//! The last theWidth bytes of theText, "..." in front when cut (names are cut at the
//! front: the file name is the end of a path).
std::string Tail(const std::string& theText, std::size_t theWidth)
{
  if (theText.size() <= theWidth) {
    return theText;
  }
  // No room for text after the dots; this also keeps the unsigned theWidth - 3 below from
  // wrapping. Otherwise 10 bytes cut to 8 give the dots and the last 5.
  if (theWidth <= 3) {
    return std::string(theWidth, '.');
  }
  std::size_t aStart = theText.size() - (theWidth - 3);
  while (aStart < theText.size() && (static_cast<unsigned char>(theText[aStart]) & 0xC0) == 0x80) {
    ++aStart; // not inside a UTF-8 sequence
  }
  return "..." + theText.substr(aStart);
}

//! theSeconds as "42 s", "3:07" or "1:02:03".
std::string DurationText(double theSeconds)
{
  // Rounded before the form is chosen, so 59.6 gives "1:00" and not "60 s".
  const long aTotal = static_cast<long>(std::lround(theSeconds));
  char aText[32];
  if (aTotal < 60) {
    std::snprintf(aText, sizeof(aText), "%ld s", aTotal);
  } else if (aTotal < 3600) {
    std::snprintf(aText, sizeof(aText), "%ld:%02ld", aTotal / 60, aTotal % 60);
  } else {
    std::snprintf(aText, sizeof(aText), "%ld:%02ld:%02ld", aTotal / 3600, aTotal / 60 % 60, aTotal % 60);
  }
  return aText;
}

} // namespace

std::string BatchProgressPrefix(std::size_t theDone, std::size_t theFiles, double theFraction, double theSeconds)
{
  std::string aLabel = std::to_string(theDone) + "/" + std::to_string(theFiles) + " files";
  // A guess from the first percent or the first two seconds is noise.
  if (theFraction >= 0.01 && theSeconds >= 2.0 && theFraction < 1.0) {
    // Assumes the rest goes at the pace so far: 10 s for a fraction of 0.25 leaves 10 * 0.75 /
    // 0.25 = 30 s. The lower bound on the fraction also rules out a division by zero.
    aLabel += ", " + DurationText(theSeconds * (1.0 - theFraction) / theFraction) + " left";
  }
  return aLabel + ": ";
}

ProgressBar::ProgressBar(std::ostream& theStream, std::size_t theWidth, double theDelay)
  : myStream(theStream), myWidth(std::max<std::size_t>(theWidth, 20)), myDelay(theDelay)
{}

void ProgressBar::Draw(double theTime, const std::string& theLabel, double theFraction, const std::string& thePrefix)
{
  // A negative myLastDraw means nothing was drawn since the start or the last Clear; then only the
  // delay counts, not the 0.1 s spacing.
  if (theTime < myDelay || (myLastDraw >= 0.0 && theTime - myLastDraw < 0.1)) {
    return;
  }
  myLastDraw = theTime;
  // clamp would let a NaN through, and converting that to an integer below is undefined.
  const double aFraction = std::clamp(std::isfinite(theFraction) ? theFraction : 0.0, 0.0, 1.0);
  // The line stays one column short of the width: a full line would wrap on some terminals.
  const std::size_t aLine = myWidth - 1;
  // At width 80 the line has 79 columns and the bar 26 cells; with brackets, blank and percentage
  // it takes 34, which leaves 45 for the prefix and label. At one half, 13 cells are filled.
  const std::size_t aBarWidth = std::min<std::size_t>(40, aLine / 3);
  const std::size_t aFilled = static_cast<std::size_t>(aFraction * static_cast<double>(aBarWidth));
  char aPercent[8];
  std::snprintf(aPercent, sizeof(aPercent), " %3d%%", static_cast<int>(aFraction * 100.0));
  const std::string aBar = " [" + std::string(aFilled, '#') + std::string(aBarWidth - aFilled, '.') + "]" + aPercent;
  const std::size_t aRoom = aLine - std::min(aLine, aBar.size());
  // The prefix takes its room first and the label gets the rest, so the subtraction below cannot
  // wrap.
  const std::string aPrefix = thePrefix.substr(0, aRoom);
  const std::string aLabel = aPrefix + Tail(theLabel, aRoom - aPrefix.size());
  const std::string aText = aLabel + aBar;
  // The trailing blanks overwrite what a longer earlier line left behind.
  myStream << '\r' << aText << std::string(aLine > aText.size() ? aLine - aText.size() : 0, ' ') << std::flush;
  myIsShown = true;
}

void ProgressBar::Clear()
{
  if (!myIsShown) {
    return;
  }
  myStream << '\r' << std::string(myWidth - 1, ' ') << '\r' << std::flush;
  myIsShown = false;
  myLastDraw = -1.0; // the next draw comes at once
}

ToolProgress::ToolProgress(bool theIsShown, std::size_t theFiles)
  : myFiles(std::max<std::size_t>(theFiles, 1)), myBar(std::cerr, TerminalWidth())
{
  if (theIsShown) {
    myThread = std::thread([this] { Run(); });
  }
}

ToolProgress::~ToolProgress()
{
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    myIsStopping = true;
  }
  // The thread is joined outside the lock, since Run needs the mutex to leave its wait. Once it
  // has ended nothing can redraw the bar, so the last Clear needs no lock.
  myWake.notify_all();
  if (myThread.joinable()) {
    myThread.join();
  }
  myBar.Clear();
}

bool ToolProgress::IsTerminal()
{
  return ::isatty(STDERR_FILENO) == 1;
}

void ToolProgress::Start(std::size_t theSlot, const std::string& theName, const Base_ProgressStatus& theStatus,
                         const JobPhaseSlot* thePhase)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // The phase is kept as a pointer that the bar's thread reads, so it must outlive the job until
  // Finish.
  myJobs[theSlot] = Job{theName, theStatus, thePhase};
}

void ToolProgress::Finish(std::size_t theSlot)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // Both changes happen under one lock, so a draw sees the job as either running or done, never as
  // both or neither. Each call counts a file, so it belongs to exactly one Start.
  myJobs.erase(theSlot);
  ++myDone;
}

void ToolProgress::Print(std::ostream& theStream, const std::string& theText)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myBar.Clear();
  theStream << theText << std::flush;
}

void ToolProgress::Run()
{
  const auto aStart = std::chrono::steady_clock::now();
  std::unique_lock<std::mutex> aLock(myMutex);
  while (!myIsStopping) {
    // The wait releases the mutex; it is held again while drawing. An early wake-up does no harm,
    // as Draw limits its own rate.
    myWake.wait_for(aLock, std::chrono::milliseconds(100));
    if (!myIsStopping) {
      DrawLocked(std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count());
    }
  }
}

void ToolProgress::DrawLocked(double theTime)
{
  double aRunning = 0.0;
  std::string aName;
  // Of a job's time, reading takes about half, converting a tenth, writing the rest.
  static const double THE_PHASE_STARTS[] = {0.0, 0.5, 0.6, 1.0};
  for (const auto& aJob : myJobs) {
    const double aValue = std::clamp(aJob.second.Status.Value() / 100.0, 0.0, 1.0);
    if (aJob.second.Phase == nullptr) {
      aRunning += aValue;
      aName = aJob.second.Name;
      continue;
    }
    const int aPhase = static_cast<int>(aJob.second.Phase->load());
    aRunning += THE_PHASE_STARTS[aPhase] + (THE_PHASE_STARTS[aPhase + 1] - THE_PHASE_STARTS[aPhase]) * aValue;
    // Each pass replaces the name, so the bar shows the running job with the highest slot.
    aName = aJob.second.Name + " (" + JobPhaseName(static_cast<JobPhase>(aPhase)) + ")";
  }
  // With 4 files, 1 done and 1 half read, this is (1 + 0.5) / 4 = 0.375.
  const double aFraction = (static_cast<double>(myDone) + aRunning) / static_cast<double>(myFiles);
  myBar.Draw(theTime, aName, aFraction, myFiles > 1 ? BatchProgressPrefix(myDone, myFiles, aFraction, theTime) : std::string());
}

} // namespace tool
} // namespace tevra
