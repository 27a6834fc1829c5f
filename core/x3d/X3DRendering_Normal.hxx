/*
 * Wraps an array of normals in a node that composed geometry holds by handle; Normals() and
 * GetNormals() there lead to this array.
 */
#ifndef X3DRendering_Normal_HeaderFile
#define X3DRendering_Normal_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFVec3f.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {
//! Property node of geometry: normal vectors.
class TEVRA_CORE_EXPORT X3DRendering_Normal : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_Normal, X3DCore_X3DNode)

public:
  X3DRendering_Normal();
  ~X3DRendering_Normal() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  opencascade::handle<X3DBase_MFVec3f>& Vector() { return myVector; }
  const opencascade::handle<X3DBase_MFVec3f>& Vector() const { return myVector; }

private:
  // A null array and a missing node look the same through Normals().
  opencascade::handle<X3DBase_MFVec3f> myVector;
};

} // namespace tevra

#endif
