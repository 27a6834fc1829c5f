#ifndef VRMLRM_def_container_HeaderFile
#define VRMLRM_def_container_HeaderFile

#include <scene/VRMLBase_Scene.hxx>
#include <scene/VRMLBase_UnresolvedUse.hxx>

#include <cstddef>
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
    AddApplier(theName, std::make_shared<ConcreteApplier<opencascade::handle<T>>>(theOwner, theSlot), thePosition);
  }

  //! Registers entry theIndex of theOwner's children as waiting for theName.
  void RegisterChildUse(const std::string& theName, const opencascade::handle<X3DGrouping_X3DGroupingNode>& theOwner, std::size_t theIndex,
                        const char* thePosition = nullptr);

  //! After PerformAllConnections: the names that were used and never defined, in the
  //! order of their first use.
  std::vector<VRMLBase_UnresolvedUse> UnresolvedNames() const;

  //! Fills every waiting slot of every defined name with its current definition. Slots of
  //! names never defined keep what they hold. A children entry that would put a group
  //! inside itself stays null: of the entries that together close a cycle, each is kept
  //! unless the ones filled before it already lead back to its group.
  void PerformAllConnections();

private:
  void AddApplier(const std::string& theName, std::shared_ptr<BaseApplier> theApplier, const char* thePosition);
  void TryPerform(const std::string& theName, const opencascade::handle<Standard_Transient>& theValue);
  void BreakCycles();

  std::vector<ChildEntry> myFilledEntries; //!< children entries filled by a USE, in order
  bool myIsResolved = false;

  std::unordered_map<std::string, opencascade::handle<Standard_Transient>> myDefinitions;
  //! The slots waiting for a name, and where the name was first used.
  struct Pending
  {
    const char* FirstUse = nullptr;
    std::vector<std::shared_ptr<BaseApplier>> Appliers;
  };
  std::unordered_map<std::string, Pending> myPendingConnections;
};

} // namespace internal
} // namespace tevra

#endif
