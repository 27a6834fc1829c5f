#ifndef X3DCore_X3DNode_HeaderFile
#define X3DCore_X3DNode_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"
#include "X3DBase_Handle.hxx"
#include "X3DBase_NodeVisitor.hxx"

namespace tevra {

//! Root of the scene-graph node classes: a reference-counted, named, non-copyable node.
class TEVRA_CORE_EXPORT X3DCore_X3DNode : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(X3DCore_X3DNode, Standard_Transient)

public:
  ~X3DCore_X3DNode() override;

  X3DCore_X3DNode(const X3DCore_X3DNode&) = delete;
  X3DCore_X3DNode& operator=(const X3DCore_X3DNode&) = delete;

  //! Dispatches the visitor on the concrete class.
  virtual void Accept(X3DBase_NodeVisitor& theVisitor) = 0;

  //! The DEF name read, or the name given by the writer; empty when created.
  Base_String& Name() { return myName; }
  const Base_String& Name() const { return myName; }

protected:
  X3DCore_X3DNode();

private:
  Base_String myName;
};

} // namespace tevra

#endif
