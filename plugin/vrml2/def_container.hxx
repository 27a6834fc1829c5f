#ifndef VRMLRM_def_container_HeaderFile
#define VRMLRM_def_container_HeaderFile

#include <scene/VRMLBase_Scene.hxx>
#include <scene/VRMLBase_UnresolvedUse.hxx>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tevra {
namespace internal {

//! Connects USE references to DEF definitions of one VRML 2.0 parse. A USE leaves a typed
//! slot behind; all slots of a name are filled when the name is defined again (with the
//! definition in force until then) or when the whole text has been read.
class VRMLRM_DEFContainer
{
public:
  //! Fills one slot from a definition.
  class BaseApplier
  {
  public:
    virtual ~BaseApplier() = default;
    virtual void Apply(const opencascade::handle<Standard_Transient>& theValue) = 0;
  };

  template <typename Slot>
  class ConcreteApplier;

  //! A handle field of a node. The applier holds the owner, so the slot outlives a node
  //! that the scene drops before names are resolved.
  template <typename T>
  class ConcreteApplier<opencascade::handle<T>> : public BaseApplier
  {
  public:
    ConcreteApplier(const opencascade::handle<Standard_Transient>& theOwner, opencascade::handle<T>& theSlot)
      : myOwner(theOwner), mySlot(&theSlot)
    {}

    //! A value of another kind clears the slot.
    void Apply(const opencascade::handle<Standard_Transient>& theValue) override { *mySlot = opencascade::handle<T>::DownCast(theValue); }

  private:
    opencascade::handle<Standard_Transient> myOwner;
    opencascade::handle<T>* mySlot;
  };

  //! An entry of a children list: a group and the position of the entry in its list.
  struct ChildEntry
  {
    opencascade::handle<X3DGrouping_X3DGroupingNode> Owner;
    std::size_t Index;
  };

  //! An entry of a children list, kept as owner and index because the list may grow and
  //! move while the parse goes on.
  class ChildApplier : public BaseApplier
  {
  public:
    ChildApplier(const opencascade::handle<X3DGrouping_X3DGroupingNode>& theOwner, std::size_t theIndex, std::vector<ChildEntry>& theFilled)
      : myEntry{theOwner, theIndex}, myFilled(&theFilled)
    {}

    //! A value of another kind leaves the entry null. A filled entry is noted in the
    //! container, which empties it again if it closes a cycle (PerformAllConnections).
    void Apply(const opencascade::handle<Standard_Transient>& theValue) override;

  private:
    ChildEntry myEntry;
    std::vector<ChildEntry>* myFilled;
  };

  VRMLRM_DEFContainer() = default;
  VRMLRM_DEFContainer(const VRMLRM_DEFContainer&) = delete;
  VRMLRM_DEFContainer& operator=(const VRMLRM_DEFContainer&) = delete;
  //! A parse that ended early (an exception) may leave children entries that close a
  //! cycle; they are emptied here so that no cycle of handles outlives the parse.
  ~VRMLRM_DEFContainer();

  //! Records theValue (possibly null) as the definition of theName. A name defined before
  //! first hands its earlier definition to the slots waiting for it.
  void Define(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue);

  //! Registers theSlot, a field of theOwner, as waiting for theName; thePosition is where
  //! the USE stands in the text.
  template <typename T>
  void RegisterUse(const std::string& theName, const opencascade::handle<Standard_Transient>& theOwner, opencascade::handle<T>& theSlot,
                   const char* thePosition = nullptr)
  {
    AddApplier(theName, std::make_unique<ConcreteApplier<opencascade::handle<T>>>(theOwner, theSlot), thePosition);
  }

  //! What theName stands for now: its definition so far, null when it has none yet or
  //! when this container records (a part read on a thread of its own knows only its own).
  opencascade::handle<Standard_Transient> Definition(const std::string& theName);

  //! Registers entry theIndex of theOwner's children as waiting for theName.
  void RegisterChildUse(const std::string& theName, const opencascade::handle<X3DGrouping_X3DGroupingNode>& theOwner, std::size_t theIndex,
                        const char* thePosition = nullptr);

  //! After PerformAllConnections: the names that were used and never defined, in the
  //! order of their first use (the order they came in, which inside PROTO expansions is
  //! no order of positions).
  std::vector<VRMLBase_UnresolvedUse> UnresolvedNames() const;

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
  void ReplayInto(VRMLRM_DEFContainer& theTarget,
                  const X3DGrouping_X3DGroupingNode* theLocalGroup,
                  const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup,
                  std::size_t theOffset,
                  std::size_t theFrom,
                  std::size_t theTo);

  //! Fills every waiting slot of every defined name with its current definition. Slots of
  //! names never defined keep what they hold. A children entry that would put a group
  //! inside itself stays null: of the entries that together close a cycle, each is kept
  //! unless the ones filled before it already lead back to its group.
  void PerformAllConnections();

private:
  //! A name met in a DEF or a USE, with its definition and the slots waiting for it.
  struct Entry
  {
    std::string Name;
    opencascade::handle<Standard_Transient> Value;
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
  void AddApplier(const std::string& theName, std::unique_ptr<BaseApplier> theApplier, const char* thePosition);
  //! Fills the waiting slots of theEntry with its present value and forgets them.
  void TryPerform(Entry& theEntry);
  void BreakCycles();

  //! A call kept by a recording container.
  struct Recorded
  {
    std::string Name;
    opencascade::handle<Standard_Transient> Value;      //!< of a Define
    std::unique_ptr<BaseApplier> Applier;               //!< of a field USE
    opencascade::handle<X3DGrouping_X3DGroupingNode> Owner; //!< of a children entry USE
    std::size_t Index = 0;
    const char* Position = nullptr;                     //!< of a USE
    bool IsDefine = false;
  };

  std::vector<ChildEntry> myFilledEntries; //!< children entries filled by a USE, in order
  bool myIsResolved = false;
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

} // namespace internal
} // namespace tevra

#endif
