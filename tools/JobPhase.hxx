#ifndef JobPhase_HeaderFile
#define JobPhase_HeaderFile

#include <atomic>

namespace tevra {
namespace tool {

//! The step a conversion is at, shown beside its progress.
enum class JobPhase : int
{
  Reading = 0,
  Converting = 1,
  Writing = 2
};

//! What the progress bar says of the phase: "reading", "converting", "writing".
inline const char* JobPhaseName(JobPhase thePhase)
{
  switch (thePhase) {
    case JobPhase::Reading: return "reading";
    case JobPhase::Converting: return "converting";
    case JobPhase::Writing: return "writing";
  }
  return "";
}

//! The phase of a running job, set by the job and read by the bar's thread.
typedef std::atomic<JobPhase> JobPhaseSlot;

} // namespace tool
} // namespace tevra

#endif
