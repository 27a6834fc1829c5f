#ifndef Python_Job_HeaderFile
#define Python_Job_HeaderFile

#include <Base_ProgressStatus.hxx>

#include <pybind11/pybind11.h>

#include <functional>

namespace tevra {
namespace python {

//! Runs a read or a write without the GIL: the work runs on a thread of its own while the
//! calling thread waits, taking the GIL back every few hundredths of a second to let
//! Python handle signals and to call the progress callable with the fraction done (below
//! 1 while the work runs, 1 once it is done). A
//! signal handler that raises (Ctrl-C: KeyboardInterrupt) or a progress callable that
//! raises cancels the work through its progress status; the exception is raised once
//! the work has stopped. An exception of the work is raised on the calling thread.
class Python_Job
{
public:
  //! theProgress: a callable taking a float in [0, 1], or None.
  Python_Job(const Base_ProgressStatus& theStatus, const pybind11::object& theProgress);

  //! Runs theWork (without the GIL) to its end; called with the GIL held.
  void Run(const std::function<void()>& theWork);

private:
  Base_ProgressStatus myStatus;
  pybind11::object myProgress;
};

} // namespace python
} // namespace tevra

#endif
