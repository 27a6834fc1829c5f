#ifndef VRMLV1RM_def_container_HeaderFile
#define VRMLV1RM_def_container_HeaderFile

#include <scene/VRMLBase_UnresolvedUse.hxx>
#include <vrml1/schema/VRMLV1Schema_Group.hxx>

#include <string>
#include <unordered_map>
#include <vector>

namespace tevra {
namespace internal {

//! The names of one VRML 1.0 parse. A USE is not looked up when it is read: its entry in
//! a children list waits, null, and receives the definition its name has when the name
//! is next defined again, or at the end of the parse. So a USE may come before its DEF,
//! and one between two DEFs of a name gets the first.
class VRMLV1RM_DEFContainer
{
public:
  //! theEntity is now what theName stands for; the entries waiting for the name receive
  //! the definition it had so far.
  void AddDef(const std::string& theName, const VRMLV1Schema_EntityHandle& theEntity);

  //! theSlot, an entry of a children list that stays in place, waits for theName;
  //! thePosition is where the USE stands in the text.
  void AddUse(const std::string& theName, VRMLV1Schema_EntityHandle& theSlot, const char* thePosition = nullptr);

  //! After PerformAllConnections: the names that were used and never defined, in the
  //! order of their first use.
  std::vector<VRMLBase_UnresolvedUse> UnresolvedNames() const;

  //! Every waiting entry receives its name's last definition; entries of names never
  //! defined stay null. Then BreakCycles.
  void PerformAllConnections(VRMLV1Schema_Group& theRoot);

  //! Empties every entry that makes a group hold itself (a USE of a group inside that
  //! group, directly or through others), so that no walk of the tree runs round for ever
  //! and the tree is freed with its last handle. A name defined again connects its
  //! waiting entries at once, so a parse that fails later calls this too.
  void BreakCycles(VRMLV1Schema_Group& theRoot);

  //! The number of USE entries emptied because they closed a cycle.
  std::size_t BrokenCycles() const noexcept { return myBrokenCycles; }

private:
  void Connect(const std::string& theName, const VRMLV1Schema_EntityHandle& theEntity);

  std::unordered_map<std::string, VRMLV1Schema_EntityHandle> myDefinitions;
  std::vector<VRMLV1Schema_EntityHandle> myReplaced; //!< definitions a later DEF of their name replaced
  //! The entries waiting for a name, and where the name was first used.
  struct Pending
  {
    const char* FirstUse = nullptr;
    std::vector<VRMLV1Schema_EntityHandle*> Slots;
  };
  std::unordered_map<std::string, Pending> myPendingUses;
  std::size_t myBrokenCycles = 0;
};

} // namespace internal
} // namespace tevra

#endif
