/*
 * Keeps a shared progress value and cancel flag, and turns nested scopes of work into steps of
 * that value. A scope converts its own range into status units, and a report climbs through the
 * parent scopes until the root scope calls SetValue, which notifies the observers on the same
 * thread. A scope holds a raw pointer to its parent, so a child must end before its parent does.
 */
#include "Base_ProgressStatus.hxx"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace tevra {

struct Base_ProgressStatus::State
{
  std::mutex Mutex;
  double Value = 0.0;
  std::atomic<bool> Canceled{false};
  std::vector<Base_ProgressObserver*> Observers;

  std::vector<Base_ProgressObserver*> ObserversCopy()
  {
    // The copy lets an observer register or unregister from inside a callback without disturbing
    // the loop that is calling it.
    std::lock_guard<std::mutex> aLock(Mutex);
    return Observers;
  }
};

Base_ProgressStatus::Base_ProgressStatus() = default;

Base_ProgressStatus Base_ProgressStatus::Create()
{
  Base_ProgressStatus aStatus;
  aStatus.myState = std::make_shared<State>();
  return aStatus;
}

double Base_ProgressStatus::Value() const noexcept
{
  if (!myState) {
    return 0.0;
  }
  std::lock_guard<std::mutex> aLock(myState->Mutex);
  return myState->Value;
}

void Base_ProgressStatus::SetValue(double theValue)
{
  if (!myState) {
    return;
  }
  {
    std::lock_guard<std::mutex> aLock(myState->Mutex);
    myState->Value = std::clamp(theValue, 0.0, 100.0);
  }
  // Observers are called without the lock, so they may read the status.
  for (Base_ProgressObserver* anObserver : myState->ObserversCopy()) {
    anObserver->ChangedValue(*this);
  }
}

void Base_ProgressStatus::Cancel()
{
  // The exchange returns the former flag, so observers hear of the first Cancel and repeated calls
  // stop here.
  if (!myState || myState->Canceled.exchange(true)) {
    return;
  }
  for (Base_ProgressObserver* anObserver : myState->ObserversCopy()) {
    anObserver->Canceled(*this);
  }
}

bool Base_ProgressStatus::WasCanceled() const noexcept
{
  return myState && myState->Canceled.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::Register(Base_ProgressObserver* theObserver)
{
  if (!myState || !theObserver) {
    return;
  }
  std::lock_guard<std::mutex> aLock(myState->Mutex);
  if (std::find(myState->Observers.begin(), myState->Observers.end(), theObserver) == myState->Observers.end()) {
    myState->Observers.push_back(theObserver);
  }
}

void Base_ProgressStatus::Unregister(Base_ProgressObserver* theObserver)
{
  if (!myState) {
    return;
  }
  std::lock_guard<std::mutex> aLock(myState->Mutex);
  auto& anObservers = myState->Observers;
  anObservers.erase(std::remove(anObservers.begin(), anObservers.end(), theObserver), anObservers.end());
}

Base_ProgressScope::Base_ProgressScope(const Base_ProgressStatus& theStatus, double theWeight)
  : myStatus(theStatus), myParent(nullptr), myShare(theWeight <= 0.0 ? 100.0 : std::min(theWeight, 100.0))
{}

Base_ProgressScope::Base_ProgressScope(Base_ProgressScope& theParent, double theWeight)
  : myStatus(theParent.myStatus), myParent(&theParent), myShare(0.0)
{
  const double aParentRange = theParent.myMax - theParent.myMin;
  if (aParentRange > 0.0) {
    // With a parent share of 100 over a range of 0 to 4, a weight of 1 gives 100 * 1 / 4 = 25
    // status units. An empty parent range leaves the share at 0.
    myShare = theParent.myShare * std::max(theWeight, 0.0) / aParentRange;
  }
}

Base_ProgressScope::~Base_ProgressScope()
{
  Report(myShare - myReported);
}

void Base_ProgressScope::SetRange(double theMin, double theMax)
{
  myMin = theMin;
  myMax = std::max(theMin, theMax);
  myPosition = 0.0;
}

void Base_ProgressScope::Increment(double theStep)
{
  const double aRange = myMax - myMin;
  if (aRange <= 0.0 || theStep <= 0.0) {
    return;
  }
  const double aNewPosition = std::min(myPosition + theStep, aRange);
  const double aDelta = (aNewPosition - myPosition) * myShare / aRange;
  myPosition = aNewPosition;
  Report(aDelta);
}

void Base_ProgressScope::Report(double theStatusDelta)
{
  // The cap keeps children whose weights add up to more than the range from passing on more than
  // this scope's share.
  const double aDelta = std::min(theStatusDelta, myShare - myReported);
  if (aDelta <= 0.0) {
    return;
  }
  myReported += aDelta;
  if (myParent) {
    myParent->ReportFromChild(aDelta);
  } else {
    myStatus.SetValue(myStatus.Value() + aDelta);
  }
}

void Base_ProgressScope::ReportFromChild(double theStatusDelta)
{
  const double aRange = myMax - myMin;
  if (myShare > 0.0) {
    // Converts status units back to range units: 2.5 units of a share of 100 over a range of 4
    // move the position by 0.1, so later increments count on from the child's work.
    myPosition = std::min(myPosition + theStatusDelta * aRange / myShare, aRange);
  }
  Report(theStatusDelta);
}

} // namespace tevra
