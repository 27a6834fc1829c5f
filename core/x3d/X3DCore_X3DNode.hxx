#ifndef X3DCore_X3DNode_HeaderFile
#define X3DCore_X3DNode_HeaderFile

#include "Base_Allocator.hxx"
#include "Base_Export.hxx"
#include "Base_Sparse.hxx"
#include "Base_String.hxx"
#include "X3DBase_Handle.hxx"
#include "X3DBase_NodeVisitor.hxx"

namespace tevra {

//! Root of the scene-graph node classes: a reference-counted, named, non-copyable node.
class TEVRA_CORE_EXPORT X3DCore_X3DNode : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(X3DCore_X3DNode, Standard_Transient)
  TEVRA_DEFINE_ALLOCATION

public:
  ~X3DCore_X3DNode() override;

  X3DCore_X3DNode(const X3DCore_X3DNode&) = delete;
  X3DCore_X3DNode& operator=(const X3DCore_X3DNode&) = delete;

  //! Dispatches the visitor on the concrete class.
  virtual void Accept(X3DBase_NodeVisitor& theVisitor) = 0;

  //! The DEF name read, or the name given by the writer; empty when created. A node
  //! without a name keeps no string: read it through a const node, and give it with
  //! SetName, so that none is made (the non-const form makes one, empty).
  Base_String& Name() { return myName.Edit(); }
  const Base_String& Name() const { return myName.Get(); }
  //! An empty name keeps no string.
  void SetName(const Base_String& theName) { myName.Assign(theName); }
  //! Whether the node keeps a string for its name.
  bool HasNameStorage() const noexcept { return myName.IsSet(); }

protected:
  X3DCore_X3DNode();

private:
  Base_Sparse<Base_String> myName;
};

} // namespace tevra

#endif
