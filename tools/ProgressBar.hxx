#ifndef ProgressBar_HeaderFile
#define ProgressBar_HeaderFile

#include "JobPhase.hxx"

#include <Base_ProgressStatus.hxx>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace tevra {
namespace tool {

//! One line on a terminal, redrawn in place: "name [#######.......]  45%". It shows only
//! once the work has lasted theDelay seconds (short work prints no bar) and redraws at
//! most ten times a second. The time and the width come from the caller, so it can be
//! driven with a fake clock.
class ProgressBar
{
public:
  ProgressBar(std::ostream& theStream, std::size_t theWidth, double theDelay = 0.5);

  //! Draws thePrefix and theLabel and theFraction (0 to 1) at theTime, seconds since the
  //! work started, when the bar is due. A label too long is cut at its front; the prefix
  //! (a batch's count of files) is kept whole.
  void Draw(double theTime, const std::string& theLabel, double theFraction, const std::string& thePrefix = std::string());
  //! Blanks the line if the bar is on it, so other text can be printed there.
  void Clear();
  bool IsShown() const noexcept { return myIsShown; }

private:
  std::ostream& myStream;
  std::size_t myWidth;
  double myDelay;
  double myLastDraw = -1.0;
  bool myIsShown = false;
};

//! What a batch's bar shows before the file name: "12/300 files, 1:05 left: ". The time
//! left is guessed from theFraction of the work done (running files by their progress) in
//! theSeconds, once there is enough to go by.
std::string BatchProgressPrefix(std::size_t theDone, std::size_t theFiles, double theFraction, double theSeconds);

//! The progress of a run on standard error: one bar for the jobs in flight and the files
//! done, redrawn by a thread of its own from the jobs' progress statuses (the readers
//! report by position in the text). Without a terminal, or when quiet, it shows nothing.
class ToolProgress
{
public:
  ToolProgress(bool theIsShown, std::size_t theFiles);
  ~ToolProgress();
  ToolProgress(const ToolProgress&) = delete;
  ToolProgress& operator=(const ToolProgress&) = delete;

  //! A job started on theName; its status is followed until Finish(theSlot). With a
  //! phase, the bar names it, and the status counts from 0 in each phase.
  void Start(std::size_t theSlot, const std::string& theName, const Base_ProgressStatus& theStatus,
             const JobPhaseSlot* thePhase = nullptr);
  void Finish(std::size_t theSlot);

  //! Prints theText on theStream, below the bar rather than through it.
  void Print(std::ostream& theStream, const std::string& theText);

  //! Whether standard error is a terminal.
  static bool IsTerminal();

private:
  struct Job
  {
    std::string Name;
    Base_ProgressStatus Status;
    const JobPhaseSlot* Phase;
  };

  void Run();
  void DrawLocked(double theTime);

  std::mutex myMutex;
  std::condition_variable myWake;
  std::map<std::size_t, Job> myJobs;
  std::size_t myFiles;
  std::size_t myDone = 0;
  bool myIsStopping = false;
  ProgressBar myBar;
  std::thread myThread;
};

} // namespace tool
} // namespace tevra

#endif
