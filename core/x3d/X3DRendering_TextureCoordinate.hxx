/*
 * Wraps an array of 2D texture coordinates in a node that composed geometry holds by handle,
 * reached there through TexCoords() and GetTexCoords().
 */
#ifndef X3DRendering_TextureCoordinate_HeaderFile
#define X3DRendering_TextureCoordinate_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFVec2f.hxx"
#include "X3DCore_X3DNode.hxx"

namespace tevra {
//! Property node of geometry: texture coordinates.
class TEVRA_CORE_EXPORT X3DRendering_TextureCoordinate : public X3DCore_X3DNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_TextureCoordinate, X3DCore_X3DNode)

public:
  X3DRendering_TextureCoordinate();
  ~X3DRendering_TextureCoordinate() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  // Returns the handle slot, so assigning to it replaces the array for every geometry that shares
  // this node.
  opencascade::handle<X3DBase_MFVec2f>& Point() { return myPoint; }
  const opencascade::handle<X3DBase_MFVec2f>& Point() const { return myPoint; }

private:
  opencascade::handle<X3DBase_MFVec2f> myPoint;
};

} // namespace tevra

#endif
