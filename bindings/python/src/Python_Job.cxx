#include "Python_Job.hxx"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace py = pybind11;

namespace tevra {
namespace python {

namespace {

// How long Ctrl-C may wait to be seen, and how often the progress callable is called.
constexpr std::chrono::milliseconds THE_POLL_INTERVAL(40);
// The most a running job reports: 1 means done, and a writer's status is full once the
// model is converted, before the text is written.
constexpr double THE_RUNNING_MAXIMUM = 0.99;

//! A Python exception taken out of the interpreter's error state, to be raised later.
class PendingError
{
public:
  ~PendingError()
  {
    Py_XDECREF(myType);
    Py_XDECREF(myValue);
    Py_XDECREF(myTrace);
  }
  bool IsSet() const noexcept { return myType != nullptr; }
  //! Takes the current error, when none was taken before; the GIL is held.
  void Take()
  {
    if (IsSet()) {
      PyErr_Clear();
      return;
    }
    PyErr_Fetch(&myType, &myValue, &myTrace);
  }
  //! Puts it back as the current error; the GIL is held.
  [[noreturn]] void Raise()
  {
    PyErr_Restore(myType, myValue, myTrace);
    myType = myValue = myTrace = nullptr;
    throw py::error_already_set();
  }

private:
  PyObject* myType = nullptr;
  PyObject* myValue = nullptr;
  PyObject* myTrace = nullptr;
};

} // namespace

Python_Job::Python_Job(const Base_ProgressStatus& theStatus, const py::object& theProgress)
  : myStatus(theStatus), myProgress(theProgress)
{}

void Python_Job::Run(const std::function<void()>& theWork)
{
  std::mutex aMutex;
  std::condition_variable aDone;
  bool isDone = false;
  std::exception_ptr aWorkError;
  PendingError aPythonError;
  double aReported = -1.0;

  // Reports the fraction done when it moved; the GIL is held.
  const auto aReport = [&](double theFraction) {
    if (myProgress.is_none() || theFraction == aReported || aPythonError.IsSet()) {
      return;
    }
    aReported = theFraction;
    try {
      myProgress(theFraction);
    } catch (py::error_already_set& anError) {
      anError.restore();
      aPythonError.Take();
      myStatus.Cancel();
    }
  };

  {
    py::gil_scoped_release aRelease;
    std::thread aWorker([&] {
      try {
        theWork();
      } catch (...) {
        aWorkError = std::current_exception(); // raised on the calling thread below
      }
      const std::lock_guard<std::mutex> aLock(aMutex);
      isDone = true;
      aDone.notify_one();
    });
    for (;;) {
      {
        std::unique_lock<std::mutex> aLock(aMutex);
        if (aDone.wait_for(aLock, THE_POLL_INTERVAL, [&] { return isDone; })) {
          break;
        }
      }
      if (aPythonError.IsSet()) {
        continue; // cancelled: waits for the work to stop
      }
      py::gil_scoped_acquire anAcquire;
      if (PyErr_CheckSignals() != 0) {
        aPythonError.Take();
        myStatus.Cancel();
        continue;
      }
      aReport(std::min(myStatus.Value() / 100.0, THE_RUNNING_MAXIMUM));
    }
    aWorker.join();
  }
  if (aPythonError.IsSet()) {
    aPythonError.Raise();
  }
  if (aWorkError) {
    std::rethrow_exception(aWorkError);
  }
  if (!myStatus.WasCanceled()) {
    aReport(1.0);
    if (aPythonError.IsSet()) {
      aPythonError.Raise();
    }
  }
}

} // namespace python
} // namespace tevra
