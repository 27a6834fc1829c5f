#ifndef VRMLBase_DEFContainer_HeaderFile
#define VRMLBase_DEFContainer_HeaderFile

#include <scene/VRMLBase_PlaceKeeper.hxx>
#include <scene/VRMLBase_UnresolvedUse.hxx>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tevra {
namespace internal {

//! Connects USE references to DEF definitions of one parse, for either version. A USE
//! leaves a slot behind; all slots of a name are filled when the name is defined again
//! (with the definition in force until then) or when the whole text has been read. So a
//! USE may come before its DEF, and one between two DEFs of a name gets the first.
//!
//! Traits tells the scene of a version:
//! - Value: the handle a name stands for;
//! - Group, GroupHandle: a node with a children list, and its handle;
//! - Child: the handle of an entry of a children list;
//! - Children(Group&): the list (indexed, with size());
//! - AsChild(Value): the value as an entry of a list (null when it can be none).
template <typename Traits>
class VRMLBase_DEFContainer
{
public:
  typedef typename Traits::Value Value;
  typedef typename Traits::Group Group;
  typedef typename Traits::GroupHandle GroupHandle;
  typedef typename Traits::Child Child;

  //! Fills one slot from a definition.
  class BaseApplier
  {
  public:
    virtual ~BaseApplier() = default;
    virtual void Apply(const Value& theValue) = 0;
  };

  //! An entry of a children list: a group and the position of the entry in its list.
  struct ChildEntry
  {
    GroupHandle Owner;
    std::size_t Index;
  };

  //! An entry of a children list, kept as owner and index because the list may grow and
  //! move while the parse goes on.
  class ChildApplier : public BaseApplier
  {
  public:
    ChildApplier(const GroupHandle& theOwner, std::size_t theIndex, std::vector<ChildEntry>& theFilled)
      : myEntry{theOwner, theIndex}, myFilled(&theFilled)
    {}

    //! A value of another kind leaves the entry null. A filled entry is noted in the
    //! container, which empties it again if it closes a cycle (PerformAllConnections).
    void Apply(const Value& theValue) override
    {
      Child aChild = Traits::AsChild(theValue);
      const bool isFilled = aChild.get() != nullptr;
      Traits::Children(*myEntry.Owner)[myEntry.Index] = std::move(aChild);
      if (isFilled) {
        myFilled->push_back(myEntry);
      }
    }

  private:
    ChildEntry myEntry;
    std::vector<ChildEntry>* myFilled;
  };

  VRMLBase_DEFContainer() = default;
  VRMLBase_DEFContainer(const VRMLBase_DEFContainer&) = delete;
  VRMLBase_DEFContainer& operator=(const VRMLBase_DEFContainer&) = delete;
  //! A parse that ended early (an exception) may leave children entries that close a
  //! cycle; they are emptied here so that no cycle of handles outlives the parse.
  ~VRMLBase_DEFContainer();

  //! Records theValue (possibly null) as the definition of theName. A name defined before
  //! first hands its earlier definition to the slots waiting for it.
  void Define(const std::string& theName, const Value& theValue);

  //! What theName stands for now: its definition so far, null when it has none yet or
  //! when this container records (a part read on a thread of its own knows only its own).
  Value Definition(const std::string& theName);

  //! Registers entry theIndex of theOwner's children as waiting for theName; thePosition
  //! is where the USE stands in the text.
  void RegisterChildUse(const std::string& theName, const GroupHandle& theOwner, std::size_t theIndex,
                        const char* thePosition = nullptr);

  //! After PerformAllConnections: the names that were used and never defined, in the
  //! order of their first use (the order they came in, which inside PROTO expansions is
  //! no order of positions).
  std::vector<VRMLBase_UnresolvedUse> UnresolvedNames() const;

  //! Keeps in theKeeper (not owned; null: none) the place of each first use of a name not
  //! defined yet, which UnresolvedNames may name after its text is given back.
  void KeepFirstUsesIn(VRMLBase_PlaceKeeper* theKeeper) noexcept { myKeeper = theKeeper; }

  //! From now on keeps every Define and registration made here in order instead of
  //! connecting anything: a part of a text read on a thread of its own records them, and
  //! they are replayed in text order once the parts before it are in.
  void Record() { myIsRecording = true; }

  //! The calls a recording container kept so far.
  std::size_t NbRecorded() const noexcept { return myRecorded.size(); }

  //! Tells a recording container that a top-level statement begins: the nodes of the
  //! statements before it are closed, so none of their fields is written again.
  void StartStatement() noexcept { myStatementStart = myRecorded.size(); }

  //! False once a recording container has kept a Define of a name that a field of the
  //! current top-level statement waits for (kept since the name's last Define here). Live,
  //! that Define fills the field at once, and the same field written again later in its
  //! node keeps the later value. Replayed, the fill would come after it and override it.
  bool IsReplayExact() const noexcept { return myIsReplayExact; }

  //! Replays the calls [theFrom, theTo) this recording container kept into theTarget, in
  //! the order they came. Entries of theLocalGroup's children (the statements of the part)
  //! are entries of theGroup from theOffset on, where the part's statements were moved.
  void ReplayInto(VRMLBase_DEFContainer& theTarget, const Group* theLocalGroup, const GroupHandle& theGroup, std::size_t theOffset,
                  std::size_t theFrom, std::size_t theTo);

  //! Fills every waiting slot of every defined name with its current definition. Slots of
  //! names never defined keep what they hold. A children entry that would put a group
  //! inside itself stays null: of the entries that together close a cycle, each is kept
  //! unless the ones filled before it already lead back to its group.
  void PerformAllConnections();

protected:
  //! Registers theApplier as waiting for theName.
  void AddApplier(const std::string& theName, std::unique_ptr<BaseApplier> theApplier, const char* thePosition);

private:
  //! A name met in a DEF or a USE, with its definition and the slots waiting for it.
  struct Entry
  {
    std::string Name;
    Value Definition;
    bool IsDefined = false;
    std::size_t FirstPending = THE_NONE; //!< in myPending
    std::size_t LastPending = THE_NONE;
    std::size_t NbPending = 0;
    const char* FirstUse = nullptr; //!< of the slots waiting now
    std::size_t FirstUseOrder = 0;  //!< how many uses came before that one
  };

  //! A waiting slot, chained to the next one of its name.
  struct Pending
  {
    std::unique_ptr<BaseApplier> Applier;
    std::size_t Next;
  };

  static constexpr std::size_t THE_NONE = static_cast<std::size_t>(-1);

  //! The entry of theName, added when it is new.
  Entry& EntryOf(const std::string& theName);
  //! Fills the waiting slots of theEntry with its present value and forgets them.
  void TryPerform(Entry& theEntry);
  void BreakCycles();

  static const Group* AsGroup(const Child& theChild) { return dynamic_cast<const Group*>(theChild.get()); }
  //! The strongly connected components of the groups reachable from theStarts through the
  //! children lists: each group's component number.
  static std::unordered_map<const Group*, std::size_t> Components(const std::vector<const Group*>& theStarts);
  //! True when theTarget is theFrom or lies below it, going only through the groups of
  //! theComponent.
  static bool Reaches(const Group* theFrom, const Group* theTarget, std::size_t theComponent,
                      const std::unordered_map<const Group*, std::size_t>& theComponents);

  //! A call kept by a recording container.
  struct Recorded
  {
    std::string Name;
    Value Definition;                     //!< of a Define
    std::unique_ptr<BaseApplier> Applier; //!< of a field USE
    GroupHandle Owner;                    //!< of a children entry USE
    std::size_t Index = 0;
    const char* Position = nullptr; //!< of a USE
    bool IsDefine = false;
  };

  std::vector<ChildEntry> myFilledEntries; //!< children entries filled by a USE, in order
  bool myIsResolved = false;
  VRMLBase_PlaceKeeper* myKeeper = nullptr;
  bool myIsRecording = false;
  std::vector<Recorded> myRecorded;
  //! Of each name, the last recorded field USE since the name's last recorded Define.
  std::unordered_map<std::string, std::size_t> myFieldUses;
  std::size_t myStatementStart = 0; //!< the first call recorded in the current statement
  bool myIsReplayExact = true;

  //! A slot of the name table: an entry number (0: empty) and bits of the name's hash,
  //! so that a probe reads an entry only when its name may match.
  struct Slot
  {
    uint32_t Entry = 0;
    uint32_t Hash = 0;
  };

  // The names in the order first met (a deque, so entries never move), found through an
  // open-addressing table: a file may define a name for every node.
  std::deque<Entry> myEntries;
  std::vector<Slot> myTable;
  std::vector<Pending> myPending;
  std::size_t myNbUses = 0;
};

// Tarjan, iterative so that deep scenes cannot exhaust the stack.
template <typename Traits>
std::unordered_map<const typename VRMLBase_DEFContainer<Traits>::Group*, std::size_t>
VRMLBase_DEFContainer<Traits>::Components(const std::vector<const Group*>& theStarts)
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
      if (aNext < Traits::Children(*aGroup).size()) {
        ++aPath.back().second;
        const Group* aChild = AsGroup(Traits::Children(*aGroup)[aNext]);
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

template <typename Traits>
bool VRMLBase_DEFContainer<Traits>::Reaches(const Group* theFrom, const Group* theTarget, std::size_t theComponent,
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
    for (const Child& aChild : Traits::Children(*aGroup)) {
      const Group* aChildGroup = AsGroup(aChild);
      if (aChildGroup != nullptr && theComponents.at(aChildGroup) == theComponent && aVisited.insert(aChildGroup).second) {
        aStack.push_back(aChildGroup);
      }
    }
  }
  return false;
}

template <typename Traits>
VRMLBase_DEFContainer<Traits>::~VRMLBase_DEFContainer()
{
  if (!myIsResolved) {
    for (const ChildEntry& anEntry : myFilledEntries) {
      Traits::Children(*anEntry.Owner)[anEntry.Index] = Child();
    }
  }
}

// Every cycle runs through an entry filled by a USE, since the parsed nodes form a tree,
// and stays inside one strongly connected component. Entries between components are
// kept as they are; inside a component they are filled again one by one, in the order
// they were filled, each only if its value does not lead back to its group. Linear when
// the scene has no cycle, as real scenes do not.
template <typename Traits>
void VRMLBase_DEFContainer<Traits>::BreakCycles()
{
  std::vector<const Group*> aStarts;
  aStarts.reserve(myFilledEntries.size());
  for (const ChildEntry& anEntry : myFilledEntries) {
    aStarts.push_back(anEntry.Owner.get());
  }
  const std::unordered_map<const Group*, std::size_t> aComponents = Components(aStarts);

  std::vector<std::pair<ChildEntry, Child>> anInner;
  for (const ChildEntry& anEntry : myFilledEntries) {
    Child& aSlot = Traits::Children(*anEntry.Owner)[anEntry.Index];
    const Group* aChild = AsGroup(aSlot);
    if (aChild != nullptr && aComponents.at(aChild) == aComponents.at(anEntry.Owner.get())) {
      anInner.emplace_back(anEntry, aSlot);
      aSlot = Child();
    }
  }
  for (const auto& anEntry : anInner) {
    const Group* anOwner = anEntry.first.Owner.get();
    if (!Reaches(AsGroup(anEntry.second), anOwner, aComponents.at(anOwner), aComponents)) {
      Traits::Children(*anEntry.first.Owner)[anEntry.first.Index] = anEntry.second;
    }
  }
  myFilledEntries.clear();
}

template <typename Traits>
typename VRMLBase_DEFContainer<Traits>::Entry& VRMLBase_DEFContainer<Traits>::EntryOf(const std::string& theName)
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

template <typename Traits>
void VRMLBase_DEFContainer<Traits>::Define(const std::string& theName, const Value& theValue)
{
  if (myIsRecording) {
    const auto aFieldUse = myFieldUses.find(theName);
    if (aFieldUse != myFieldUses.end()) {
      myIsReplayExact = myIsReplayExact && aFieldUse->second < myStatementStart;
      myFieldUses.erase(aFieldUse);
    }
    myRecorded.emplace_back();
    myRecorded.back().Name = theName;
    myRecorded.back().Definition = theValue;
    myRecorded.back().IsDefine = true;
    return;
  }
  Entry& anEntry = EntryOf(theName);
  if (anEntry.IsDefined) {
    TryPerform(anEntry);
  }
  anEntry.Definition = theValue;
  anEntry.IsDefined = true;
}

template <typename Traits>
typename VRMLBase_DEFContainer<Traits>::Value VRMLBase_DEFContainer<Traits>::Definition(const std::string& theName)
{
  if (myIsRecording) {
    return Value();
  }
  const Entry& anEntry = EntryOf(theName); // (a USE of the name adds the entry all the same)
  return anEntry.IsDefined ? anEntry.Definition : Value();
}

template <typename Traits>
void VRMLBase_DEFContainer<Traits>::RegisterChildUse(const std::string& theName, const GroupHandle& theOwner,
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

template <typename Traits>
std::vector<VRMLBase_UnresolvedUse> VRMLBase_DEFContainer<Traits>::UnresolvedNames() const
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

template <typename Traits>
void VRMLBase_DEFContainer<Traits>::PerformAllConnections()
{
  for (Entry& anEntry : myEntries) {
    if (anEntry.IsDefined) {
      TryPerform(anEntry);
    }
  }
  BreakCycles();
  myIsResolved = true;
}

template <typename Traits>
void VRMLBase_DEFContainer<Traits>::AddApplier(const std::string& theName, std::unique_ptr<BaseApplier> theApplier, const char* thePosition)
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
    if (myKeeper != nullptr && !anEntry.IsDefined) {
      myKeeper->KeepPlace(VRMLBase_WarningKind::UnresolvedUse, thePosition);
    }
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

template <typename Traits>
void VRMLBase_DEFContainer<Traits>::ReplayInto(VRMLBase_DEFContainer& theTarget,
                                     const Group* theLocalGroup,
                                     const GroupHandle& theGroup,
                                     std::size_t theOffset,
                                     std::size_t theFrom,
                                     std::size_t theTo)
{
  for (std::size_t i = theFrom; i < theTo && i < myRecorded.size(); ++i) {
    Recorded& aCall = myRecorded[i];
    if (aCall.IsDefine) {
      theTarget.Define(aCall.Name, aCall.Definition);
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

template <typename Traits>
void VRMLBase_DEFContainer<Traits>::TryPerform(Entry& theEntry)
{
  for (std::size_t i = theEntry.FirstPending; i != THE_NONE; i = myPending[i].Next) {
    myPending[i].Applier->Apply(theEntry.Definition);
    myPending[i].Applier.reset();
  }
  theEntry.FirstPending = theEntry.LastPending = THE_NONE;
  theEntry.NbPending = 0;
}

} // namespace internal
} // namespace tevra

#endif
