#include <vrml1/def_container.hxx>

#include <unordered_map>
#include <utility>

namespace tevra {
namespace internal {

void VRMLV1RM_DEFContainer::Connect(const std::string& theName, const VRMLV1Schema_EntityHandle& theEntity)
{
  const auto aPending = myPendingUses.find(theName);
  if (aPending == myPendingUses.end()) {
    return;
  }
  for (VRMLV1Schema_EntityHandle* aSlot : aPending->second.Slots) {
    *aSlot = theEntity;
  }
  myPendingUses.erase(aPending);
}

void VRMLV1RM_DEFContainer::AddDef(const std::string& theName, const VRMLV1Schema_EntityHandle& theEntity)
{
  const auto aDefined = myDefinitions.find(theName);
  if (aDefined == myDefinitions.end()) {
    myDefinitions.emplace(theName, theEntity);
    return;
  }
  Connect(theName, aDefined->second);
  myReplaced.push_back(std::move(aDefined->second));
  aDefined->second = theEntity;
}

void VRMLV1RM_DEFContainer::AddUse(const std::string& theName, VRMLV1Schema_EntityHandle& theSlot, const char* thePosition)
{
  Pending& aPending = myPendingUses[theName];
  if (aPending.Slots.empty()) {
    aPending.FirstUse = thePosition;
  }
  aPending.Slots.push_back(&theSlot);
}

std::vector<VRMLBase_UnresolvedUse> VRMLV1RM_DEFContainer::UnresolvedNames() const
{
  std::vector<VRMLBase_UnresolvedUse> aNames;
  for (const auto& aPending : myPendingUses) {
    aNames.push_back(VRMLBase_UnresolvedUse{aPending.first, aPending.second.FirstUse, aPending.second.Slots.size()});
  }
  VRMLBase_UnresolvedUse::SortByFirstUse(aNames);
  return aNames;
}

void VRMLV1RM_DEFContainer::PerformAllConnections(VRMLV1Schema_Group& theRoot)
{
  for (const auto& aDefinition : myDefinitions) {
    Connect(aDefinition.first, aDefinition.second);
  }
  BreakCycles(theRoot);
}

void VRMLV1RM_DEFContainer::BreakCycles(VRMLV1Schema_Group& theRoot)
{
  // Depth-first over the groups with an explicit stack (the tree may be deeper than the
  // call stack allows once USE entries join it). A group reached again while it is still
  // open closes a cycle: that entry is emptied. Each group is walked once. Every cycle
  // passes through a USE entry, and so through a defined entity: the walk starts from
  // each of them as well as from the root (a failed parse leaves parts of the tree that
  // the root does not reach).
  enum class Mark
  {
    Open,
    Done
  };
  struct Frame
  {
    VRMLV1Schema_Group* Group;
    std::size_t Next;
  };
  std::vector<VRMLV1Schema_Group*> aStarts{&theRoot};
  for (const auto& aDefinition : myDefinitions) {
    aStarts.push_back(dynamic_cast<VRMLV1Schema_Group*>(aDefinition.second.get()));
  }
  for (const VRMLV1Schema_EntityHandle& aReplaced : myReplaced) {
    aStarts.push_back(dynamic_cast<VRMLV1Schema_Group*>(aReplaced.get()));
  }
  std::unordered_map<VRMLV1Schema_Group*, Mark> aMarks;
  std::vector<Frame> aStack;
  for (VRMLV1Schema_Group* aStart : aStarts) {
    if (aStart == nullptr || !aMarks.emplace(aStart, Mark::Open).second) {
      continue;
    }
    aStack.push_back({aStart, 0});
    while (!aStack.empty()) {
      Frame& aTop = aStack.back();
      if (aTop.Next == aTop.Group->Children.size()) {
        aMarks[aTop.Group] = Mark::Done;
        aStack.pop_back();
        continue;
      }
      VRMLV1Schema_EntityHandle& anEntry = aTop.Group->Children[aTop.Next++];
      VRMLV1Schema_Group* aChild = dynamic_cast<VRMLV1Schema_Group*>(anEntry.get());
      if (aChild == nullptr) {
        continue;
      }
      const auto aMark = aMarks.find(aChild);
      if (aMark == aMarks.end()) {
        aMarks.emplace(aChild, Mark::Open);
        aStack.push_back({aChild, 0});
      } else if (aMark->second == Mark::Open) {
        anEntry.reset();
        ++myBrokenCycles;
      }
    }
  }
}

} // namespace internal
} // namespace tevra
