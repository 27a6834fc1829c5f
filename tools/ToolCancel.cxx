#include "ToolCancel.hxx"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace tevra {
namespace tool {

namespace {

std::atomic<bool> THE_REQUESTED{false};

struct Registry
{
  std::mutex Mutex;
  std::vector<Base_ProgressStatus*> Statuses; // of the scopes alive
};

Registry& TheRegistry()
{
  static Registry THE_REGISTRY;
  return THE_REGISTRY;
}

void CancelAll()
{
  Registry& aRegistry = TheRegistry();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  for (Base_ProgressStatus* aStatus : aRegistry.Statuses) {
    aStatus->Cancel();
  }
}

sigset_t CancelSignals()
{
  sigset_t aSet;
  sigemptyset(&aSet);
  sigaddset(&aSet, SIGINT);
  sigaddset(&aSet, SIGTERM);
  return aSet;
}

// The signals are taken by sigwait on a thread of their own rather than by a handler, so
// cancelling (which locks) never runs inside a signal handler.
void WaitForSignals()
{
  const sigset_t aSet = CancelSignals();
  for (;;) {
    int aSignal = 0;
    if (sigwait(&aSet, &aSignal) != 0) {
      continue;
    }
    if (THE_REQUESTED.exchange(true)) {
      ::_exit(ToolCancel::THE_EXIT_CODE); // asked twice: stop now
    }
    CancelAll();
  }
}

} // namespace

void ToolCancel::Install()
{
  const sigset_t aSet = CancelSignals();
  pthread_sigmask(SIG_BLOCK, &aSet, nullptr);
  std::thread(WaitForSignals).detach();
}

bool ToolCancel::IsRequested() noexcept
{
  return THE_REQUESTED.load();
}

ToolCancel::Scope::Scope(const Base_ProgressStatus& theStatus) : myStatus(theStatus)
{
  Registry& aRegistry = TheRegistry();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  aRegistry.Statuses.push_back(&myStatus);
  if (THE_REQUESTED.load()) {
    myStatus.Cancel();
  }
}

ToolCancel::Scope::~Scope()
{
  Registry& aRegistry = TheRegistry();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  std::vector<Base_ProgressStatus*>& aStatuses = aRegistry.Statuses;
  aStatuses.erase(std::remove(aStatuses.begin(), aStatuses.end(), &myStatus), aStatuses.end());
}

} // namespace tool
} // namespace tevra
