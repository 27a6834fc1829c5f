#ifndef VRMLBase_SceneWalk_HeaderFile
#define VRMLBase_SceneWalk_HeaderFile

#include <postprocess/VRMLBase_VisitedSet.hxx>

#include <Base_Allocator.hxx>
#include <Base_Threads.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include <cstddef>
#include <vector>

namespace tevra {
namespace internal {

//! Meets every child node below a root once, a shared node once however often the scene
//! holds it, and on the cores given: the children of a large group are shared out among
//! the threads, each walking whole subtrees. A read scene lies all over the heap, so one
//! thread walking it waits on memory at every node.
//!
//! theVisit(X3DCore_X3DChildNode&) is called once per node, from any thread, and returns
//! the grouping node to walk into, or null. What it does must not depend on the order the
//! nodes are met in.
template <typename Visit>
class VRMLBase_SceneWalk
{
public:
  VRMLBase_SceneWalk(VRMLBase_VisitedSet& theVisited, const Visit& theVisit) : myVisited(theVisited), myVisit(theVisit) {}

  //! Walks the children of theRoot (the root itself is marked as met, not visited).
  void Run(X3DGrouping_X3DGroupingNode& theRoot)
  {
    myVisited.Insert(&theRoot);
    myIsParallel = Base_MaxThreads() > 1;
    WalkFrom(theRoot, 0);
  }

private:
  //! Groups with this many children are shared out among the threads.
  static constexpr std::size_t THE_SPLIT_SIZE = 64;
  //! Nested splits stop at this level, so deep nesting never stacks up parallel loops.
  static constexpr int THE_SPLIT_LEVELS = 4;

  void WalkFrom(X3DGrouping_X3DGroupingNode& theGroup, int theLevel)
  {
    // An explicit stack of (group, next child): nesting depth costs heap, not call stack.
    struct Frame
    {
      X3DGrouping_X3DGroupingNode* Group;
      std::size_t Next;
    };
    std::vector<Frame, Base_Allocator<Frame>> aStack(1, Frame{&theGroup, 0});
    while (!aStack.empty()) {
      Frame& aTop = aStack.back();
      X3DGrouping_X3DGroupingNode* aGroup = aTop.Group;
      const std::size_t aSize = aGroup->Children().size();
      if (aTop.Next == 0 && myIsParallel && aSize >= THE_SPLIT_SIZE && theLevel < THE_SPLIT_LEVELS) {
        aStack.pop_back();
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, aSize, 16), [this, aGroup, theLevel](const tbb::blocked_range<std::size_t>& theRange) {
          for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
            if (X3DGrouping_X3DGroupingNode* aChild = Enter(aGroup->Children()[i].get())) {
              WalkFrom(*aChild, theLevel + 1);
            }
          }
        });
        continue;
      }
      if (aTop.Next >= aSize) {
        aStack.pop_back();
        continue;
      }
      if (X3DGrouping_X3DGroupingNode* aChild = Enter(aGroup->Children()[aTop.Next++].get())) {
        aStack.push_back(Frame{aChild, 0}); // (aTop is not used after this)
      }
    }
  }

  X3DGrouping_X3DGroupingNode* Enter(X3DCore_X3DChildNode* theChild)
  {
    return theChild != nullptr && myVisited.IsFirstVisit(theChild) ? myVisit(*theChild) : nullptr;
  }

  VRMLBase_VisitedSet& myVisited;
  const Visit& myVisit;
  bool myIsParallel = false;
};

} // namespace internal
} // namespace tevra

#endif
