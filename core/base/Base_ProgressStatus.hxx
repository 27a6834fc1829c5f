#ifndef Base_ProgressStatus_HeaderFile
#define Base_ProgressStatus_HeaderFile

#include "Base_Export.hxx"

#include <memory>

namespace tevra {

class Base_ProgressStatus;

//! Told of every change of a progress status; called on the thread that makes it.
class TEVRA_CORE_EXPORT Base_ProgressObserver
{
public:
  virtual ~Base_ProgressObserver() = default;
  virtual void ChangedValue(const Base_ProgressStatus& theStatus) = 0;
  virtual void Canceled(const Base_ProgressStatus& theStatus) = 0;
};

//! A copyable handle on shared progress state: a value in [0, 100], a cancel flag and
//! observers. Copies see the same state. A default-constructed status is empty: it
//! records nothing and is never canceled.
class TEVRA_CORE_EXPORT Base_ProgressStatus
{
public:
  Base_ProgressStatus();
  //! A fresh, non-empty status at 0.
  static Base_ProgressStatus Create();

  bool IsNull() const noexcept { return !myState; }
  explicit operator bool() const noexcept { return static_cast<bool>(myState); }

  double Value() const noexcept;
  //! Sets the value (clamped to [0, 100]) and tells the observers.
  void SetValue(double theValue);

  void Cancel();
  bool WasCanceled() const noexcept;

  //! The observer is not owned; it must outlive its registration.
  void Register(Base_ProgressObserver* theObserver);
  void Unregister(Base_ProgressObserver* theObserver);

private:
  struct State;
  std::shared_ptr<State> myState;
};

//! A part of the work of a status or of a parent scope. A scope covers its weight of its
//! parent's range; inside, it counts its own range (SetRange), and its end advances the
//! parent by whatever of its weight was not yet reported.
class TEVRA_CORE_EXPORT Base_ProgressScope
{
public:
  //! On a status; a weight of -1 (or any value <= 0) takes the whole of the status' 100.
  explicit Base_ProgressScope(const Base_ProgressStatus& theStatus, double theWeight = -1.0);
  //! On a parent scope, covering theWeight of the parent's range.
  Base_ProgressScope(Base_ProgressScope& theParent, double theWeight);
  ~Base_ProgressScope();

  Base_ProgressScope(const Base_ProgressScope&) = delete;
  Base_ProgressScope& operator=(const Base_ProgressScope&) = delete;

  void SetRange(double theMin, double theMax);
  //! Moves this scope's own position forward by theStep of its range.
  void Increment(double theStep = 1.0);

  const Base_ProgressStatus& Status() const noexcept { return myStatus; }
  bool WasCanceled() const noexcept { return myStatus.WasCanceled(); }

private:
  //! Passes theStatusDelta (status units, capped by what is left of this scope's share)
  //! up to the parent or the status.
  void Report(double theStatusDelta);
  //! A child reported theStatusDelta: it counts against this scope's own position.
  void ReportFromChild(double theStatusDelta);

  Base_ProgressStatus myStatus;
  Base_ProgressScope* myParent;
  double myMin = 0.0;
  double myMax = 100.0;
  double myPosition = 0.0; // in this scope's range units
  double myReported = 0.0; // status units already passed to the status
  double myShare;          // status units this scope covers
};

} // namespace tevra

#endif
