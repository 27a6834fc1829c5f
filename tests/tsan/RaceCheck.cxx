// Shows what the ThreadSanitizer build sees (label tsan, built with -DTEVRA_TSAN=ON only).
//   planted  tasks of a parallel_for add to one counter without a lock: TSan must report it.
//   clean    the same with a result per task joined by the parallel_for, and OCCT handles
//            to one object copied and released on the tasks, the last release deleting
//            it: nothing may be reported. It fails when the oneTBB linked is not
//            instrumented (the join looks like a race) or when OCCT's handle count is
//            not seen (the delete looks like a race with the reads before it).

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int THE_TASKS = 4096;

//! Enough work per task for the arena's other threads to take some of them.
int Work(int theIndex)
{
  volatile int aValue = theIndex;
  for (int i = 0; i < 20000; ++i) {
    aValue = aValue + 1;
  }
  return aValue - 20000;
}

class Counted : public Standard_Transient
{
public:
  ~Counted() override { myValue = -1; }
  int myValue = 1;
};

long Planted()
{
  long aSum = 0;
  tbb::parallel_for(tbb::blocked_range<int>(0, THE_TASKS, 1), [&](const tbb::blocked_range<int>& theRange) {
    for (int i = theRange.begin(); i != theRange.end(); ++i) {
      aSum += Work(i); // the race
    }
  });
  return aSum;
}

long Clean()
{
  std::vector<long> aParts(THE_TASKS, 0);
  std::vector<opencascade::handle<Counted>> aHandles(THE_TASKS);
  {
    const opencascade::handle<Counted> anObject = new Counted();
    for (opencascade::handle<Counted>& aHandle : aHandles) {
      aHandle = anObject;
    }
  }
  tbb::parallel_for(tbb::blocked_range<int>(0, THE_TASKS, 1), [&](const tbb::blocked_range<int>& theRange) {
    for (int i = theRange.begin(); i != theRange.end(); ++i) {
      aParts[i] = Work(i) * aHandles[i]->myValue;
      aHandles[i].Nullify();
    }
  });
  long aSum = 0;
  for (long aPart : aParts) {
    aSum += aPart;
  }
  return aSum;
}

} // namespace

int main(int argc, char** argv)
{
  const bool isPlanted = argc == 2 && std::strcmp(argv[1], "planted") == 0;
  if (argc != 2 || (!isPlanted && std::strcmp(argv[1], "clean") != 0)) {
    std::fprintf(stderr, "usage: %s planted|clean\n", argv[0]);
    return 2;
  }
  tbb::task_arena anArena(4);
  const long aSum = anArena.execute([&] { return isPlanted ? Planted() : Clean(); });
  std::printf("%ld\n", aSum);
  return 0;
}
