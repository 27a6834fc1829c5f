#include <vrml2/def_container.hxx>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>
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

VRMLRM_DEFContainer::Entry& VRMLRM_DEFContainer::EntryOf(const std::string& theName)
{
  if ((myEntries.size() + 1) * 2 > myTable.size()) {
    // Half full at most: probe runs stay short.
    std::vector<Slot> aTable(myTable.empty() ? 64 : myTable.size() * 2);
    const std::size_t aMask = aTable.size() - 1;
    for (const Slot& anOld : myTable) {
      if (anOld.Entry != 0) {
        std::size_t i = anOld.Hash & aMask;
        while (aTable[i].Entry != 0) {
          i = (i + 1) & aMask;
        }
        aTable[i] = anOld;
      }
    }
    myTable.swap(aTable);
  }
  const std::size_t aMask = myTable.size() - 1;
  const uint32_t aHash = static_cast<uint32_t>(std::hash<std::string>()(theName));
  for (std::size_t i = aHash & aMask;; i = (i + 1) & aMask) {
    Slot& aSlot = myTable[i];
    if (aSlot.Entry == 0) {
      if (myEntries.size() >= UINT32_MAX - 1) {
        throw std::length_error("too many DEF and USE names");
      }
      myEntries.emplace_back();
      myEntries.back().Name = theName;
      aSlot.Entry = static_cast<uint32_t>(myEntries.size());
      aSlot.Hash = aHash;
      return myEntries.back();
    }
    if (aSlot.Hash == aHash) {
      Entry& anEntry = myEntries[aSlot.Entry - 1];
      if (anEntry.Name == theName) {
        return anEntry;
      }
    }
  }
}

void VRMLRM_DEFContainer::Define(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue)
{
  if (myIsRecording) {
    const auto aFieldUse = myFieldUses.find(theName);
    if (aFieldUse != myFieldUses.end()) {
      myIsReplayExact = myIsReplayExact && aFieldUse->second < myStatementStart;
      myFieldUses.erase(aFieldUse);
    }
    myRecorded.emplace_back();
    myRecorded.back().Name = theName;
    myRecorded.back().Value = theValue;
    myRecorded.back().IsDefine = true;
    return;
  }
  Entry& anEntry = EntryOf(theName);
  if (anEntry.IsDefined) {
    TryPerform(anEntry);
  }
  anEntry.Value = theValue;
  anEntry.IsDefined = true;
}

opencascade::handle<Standard_Transient> VRMLRM_DEFContainer::Definition(const std::string& theName)
{
  if (myIsRecording) {
    return nullptr;
  }
  const Entry& anEntry = EntryOf(theName); // (a USE of the name adds the entry all the same)
  return anEntry.IsDefined ? anEntry.Value : nullptr;
}

void VRMLRM_DEFContainer::RegisterChildUse(const std::string& theName, const opencascade::handle<X3DGrouping_X3DGroupingNode>& theOwner,
                                           std::size_t theIndex, const char* thePosition)
{
  if (myIsRecording) {
    // (Children are only ever appended: no later statement sets this entry again.)
    myRecorded.emplace_back();
    myRecorded.back().Name = theName;
    myRecorded.back().Owner = theOwner;
    myRecorded.back().Index = theIndex;
    myRecorded.back().Position = thePosition;
    return;
  }
  AddApplier(theName, std::make_unique<ChildApplier>(theOwner, theIndex, myFilledEntries), thePosition);
}

std::vector<VRMLBase_UnresolvedUse> VRMLRM_DEFContainer::UnresolvedNames() const
{
  std::vector<const Entry*> anUnresolved;
  for (const Entry& anEntry : myEntries) {
    if (anEntry.NbPending != 0) {
      anUnresolved.push_back(&anEntry);
    }
  }
  std::sort(anUnresolved.begin(), anUnresolved.end(), [](const Entry* a, const Entry* b) { return a->FirstUseOrder < b->FirstUseOrder; });
  std::vector<VRMLBase_UnresolvedUse> aNames;
  for (const Entry* anEntry : anUnresolved) {
    aNames.push_back(VRMLBase_UnresolvedUse{anEntry->Name, anEntry->FirstUse, anEntry->NbPending});
  }
  return aNames;
}

void VRMLRM_DEFContainer::PerformAllConnections()
{
  for (Entry& anEntry : myEntries) {
    if (anEntry.IsDefined) {
      TryPerform(anEntry);
    }
  }
  BreakCycles();
  myIsResolved = true;
}

void VRMLRM_DEFContainer::AddApplier(const std::string& theName, std::unique_ptr<BaseApplier> theApplier, const char* thePosition)
{
  if (myIsRecording) {
    myFieldUses[theName] = myRecorded.size();
    myRecorded.emplace_back();
    myRecorded.back().Name = theName;
    myRecorded.back().Applier = std::move(theApplier);
    myRecorded.back().Position = thePosition;
    return;
  }
  Entry& anEntry = EntryOf(theName);
  if (anEntry.NbPending++ == 0) {
    anEntry.FirstUse = thePosition;
    anEntry.FirstUseOrder = myNbUses;
  }
  ++myNbUses;
  myPending.push_back(Pending{std::move(theApplier), THE_NONE});
  const std::size_t aNew = myPending.size() - 1;
  if (anEntry.LastPending == THE_NONE) {
    anEntry.FirstPending = aNew;
  } else {
    myPending[anEntry.LastPending].Next = aNew;
  }
  anEntry.LastPending = aNew;
}

void VRMLRM_DEFContainer::ReplayInto(VRMLRM_DEFContainer& theTarget,
                                     const X3DGrouping_X3DGroupingNode* theLocalGroup,
                                     const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup,
                                     std::size_t theOffset,
                                     std::size_t theFrom,
                                     std::size_t theTo)
{
  for (std::size_t i = theFrom; i < theTo && i < myRecorded.size(); ++i) {
    Recorded& aCall = myRecorded[i];
    if (aCall.IsDefine) {
      theTarget.Define(aCall.Name, aCall.Value);
    } else if (aCall.Applier) {
      theTarget.AddApplier(aCall.Name, std::move(aCall.Applier), aCall.Position);
    } else if (aCall.Owner.get() == theLocalGroup) {
      theTarget.RegisterChildUse(aCall.Name, theGroup, theOffset + aCall.Index, aCall.Position);
    } else {
      theTarget.RegisterChildUse(aCall.Name, aCall.Owner, aCall.Index, aCall.Position);
    }
    aCall = Recorded();
  }
}

void VRMLRM_DEFContainer::TryPerform(Entry& theEntry)
{
  for (std::size_t i = theEntry.FirstPending; i != THE_NONE; i = myPending[i].Next) {
    myPending[i].Applier->Apply(theEntry.Value);
    myPending[i].Applier.reset();
  }
  theEntry.FirstPending = theEntry.LastPending = THE_NONE;
  theEntry.NbPending = 0;
}

} // namespace internal
} // namespace tevra
