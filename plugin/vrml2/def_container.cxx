#include <vrml2/def_container.hxx>

#include <algorithm>
#include <unordered_set>

namespace tevra {
namespace internal {

namespace {

typedef X3DGrouping_X3DGroupingNode Group;

const Group* AsGroup(const opencascade::handle<X3DCore_X3DChildNode>& theNode)
{
  return dynamic_cast<const Group*>(theNode.get());
}

//! The strongly connected components of the groups reachable from theStarts through the
//! children lists (Tarjan, iterative so that deep scenes cannot exhaust the stack): each
//! group's component number.
std::unordered_map<const Group*, std::size_t> Components(const std::vector<const Group*>& theStarts)
{
  struct State
  {
    std::size_t Index;
    std::size_t LowLink;
    bool IsOnStack;
  };
  std::unordered_map<const Group*, State> aStates;
  std::unordered_map<const Group*, std::size_t> aComponents;
  std::vector<const Group*> anOpen;                      // Tarjan's stack
  std::vector<std::pair<const Group*, std::size_t>> aPath; // depth-first path: group, next child
  auto anEnter = [&](const Group* theGroup) {
    const std::size_t anIndex = aStates.size();
    aStates.emplace(theGroup, State{anIndex, anIndex, true});
    anOpen.push_back(theGroup);
    aPath.emplace_back(theGroup, 0);
  };
  for (const Group* aStart : theStarts) {
    if (aStates.count(aStart) != 0) {
      continue;
    }
    anEnter(aStart);
    while (!aPath.empty()) {
      const Group* aGroup = aPath.back().first;
      const std::size_t aNext = aPath.back().second;
      if (aNext < aGroup->Children().size()) {
        ++aPath.back().second;
        const Group* aChild = AsGroup(aGroup->Children()[aNext]);
        if (aChild == nullptr) {
          continue;
        }
        const auto aFound = aStates.find(aChild);
        if (aFound == aStates.end()) {
          anEnter(aChild);
        } else if (aFound->second.IsOnStack) {
          State& aState = aStates.at(aGroup);
          aState.LowLink = std::min(aState.LowLink, aFound->second.Index);
        }
        continue;
      }
      aPath.pop_back();
      const State& aState = aStates.at(aGroup);
      if (!aPath.empty()) {
        State& aParent = aStates.at(aPath.back().first);
        aParent.LowLink = std::min(aParent.LowLink, aState.LowLink);
      }
      if (aState.LowLink == aState.Index) {
        const std::size_t aComponent = aComponents.size();
        const Group* aMember = nullptr;
        do {
          aMember = anOpen.back();
          anOpen.pop_back();
          aStates.at(aMember).IsOnStack = false;
          aComponents.emplace(aMember, aComponent);
        } while (aMember != aGroup);
      }
    }
  }
  return aComponents;
}

//! True when theTarget is theFrom or lies below it, going only through the groups of
//! theComponent.
bool Reaches(const Group* theFrom, const Group* theTarget, std::size_t theComponent,
             const std::unordered_map<const Group*, std::size_t>& theComponents)
{
  std::vector<const Group*> aStack{theFrom};
  std::unordered_set<const Group*> aVisited{theFrom};
  while (!aStack.empty()) {
    const Group* aGroup = aStack.back();
    aStack.pop_back();
    if (aGroup == theTarget) {
      return true;
    }
    for (const opencascade::handle<X3DCore_X3DChildNode>& aChild : aGroup->Children()) {
      const Group* aChildGroup = AsGroup(aChild);
      if (aChildGroup != nullptr && theComponents.at(aChildGroup) == theComponent && aVisited.insert(aChildGroup).second) {
        aStack.push_back(aChildGroup);
      }
    }
  }
  return false;
}

} // namespace

void VRMLRM_DEFContainer::ChildApplier::Apply(const opencascade::handle<Standard_Transient>& theValue)
{
  opencascade::handle<X3DCore_X3DChildNode> aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast(theValue);
  myEntry.Owner->Children()[myEntry.Index] = aChild;
  if (!aChild.IsNull()) {
    myFilled->push_back(myEntry);
  }
}

VRMLRM_DEFContainer::~VRMLRM_DEFContainer()
{
  if (!myIsResolved) {
    for (const ChildEntry& anEntry : myFilledEntries) {
      anEntry.Owner->Children()[anEntry.Index].Nullify();
    }
  }
}

// Every cycle runs through an entry filled by a USE, since the parsed nodes form a tree,
// and stays inside one strongly connected component. Entries between components are
// kept as they are; inside a component they are filled again one by one, in the order
// they were filled, each only if its value does not lead back to its group. Linear when
// the scene has no cycle, as real scenes do not.
void VRMLRM_DEFContainer::BreakCycles()
{
  std::vector<const Group*> aStarts;
  aStarts.reserve(myFilledEntries.size());
  for (const ChildEntry& anEntry : myFilledEntries) {
    aStarts.push_back(anEntry.Owner.get());
  }
  const std::unordered_map<const Group*, std::size_t> aComponents = Components(aStarts);

  std::vector<std::pair<ChildEntry, opencascade::handle<X3DCore_X3DChildNode>>> anInner;
  for (const ChildEntry& anEntry : myFilledEntries) {
    opencascade::handle<X3DCore_X3DChildNode>& aSlot = anEntry.Owner->Children()[anEntry.Index];
    const Group* aChild = AsGroup(aSlot);
    if (aChild != nullptr && aComponents.at(aChild) == aComponents.at(anEntry.Owner.get())) {
      anInner.emplace_back(anEntry, aSlot);
      aSlot.Nullify();
    }
  }
  for (const auto& anEntry : anInner) {
    const Group* anOwner = anEntry.first.Owner.get();
    if (!Reaches(AsGroup(anEntry.second), anOwner, aComponents.at(anOwner), aComponents)) {
      anEntry.first.Owner->Children()[anEntry.first.Index] = anEntry.second;
    }
  }
  myFilledEntries.clear();
}

void VRMLRM_DEFContainer::Define(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue)
{
  auto anIt = myDefinitions.find(theName);
  if (anIt == myDefinitions.end()) {
    myDefinitions.emplace(theName, theValue);
    return;
  }
  TryPerform(theName, anIt->second);
  anIt->second = theValue;
}

void VRMLRM_DEFContainer::RegisterChildUse(const std::string& theName, const opencascade::handle<X3DGrouping_X3DGroupingNode>& theOwner,
                                           std::size_t theIndex, const char* thePosition)
{
  AddApplier(theName, std::make_shared<ChildApplier>(theOwner, theIndex, myFilledEntries), thePosition);
}

void VRMLRM_DEFContainer::PerformAllConnections()
{
  for (const auto& aDefinition : myDefinitions) {
    TryPerform(aDefinition.first, aDefinition.second);
  }
  BreakCycles();
  myIsResolved = true;
}

void VRMLRM_DEFContainer::AddApplier(const std::string& theName, std::shared_ptr<BaseApplier> theApplier, const char* thePosition)
{
  Pending& aPending = myPendingConnections[theName];
  if (aPending.Appliers.empty()) {
    aPending.FirstUse = thePosition;
  }
  aPending.Appliers.push_back(std::move(theApplier));
}

std::vector<VRMLBase_UnresolvedUse> VRMLRM_DEFContainer::UnresolvedNames() const
{
  std::vector<VRMLBase_UnresolvedUse> aNames;
  for (const auto& aPending : myPendingConnections) {
    aNames.push_back(VRMLBase_UnresolvedUse{aPending.first, aPending.second.FirstUse, aPending.second.Appliers.size()});
  }
  VRMLBase_UnresolvedUse::SortByFirstUse(aNames);
  return aNames;
}

void VRMLRM_DEFContainer::TryPerform(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue)
{
  auto anIt = myPendingConnections.find(theName);
  if (anIt == myPendingConnections.end()) {
    return;
  }
  for (const std::shared_ptr<BaseApplier>& anApplier : anIt->second.Appliers) {
    anApplier->Apply(theValue);
  }
  myPendingConnections.erase(anIt);
}

} // namespace internal
} // namespace tevra
