/*
 * Reaches the arrays inside a geometry's property nodes in two ways. The const getters treat a
 * missing node as a null array, while the Get variants throw, since without a node there is no
 * slot to write to.
 */
#include "X3DRendering_X3DComposedGeometryNode.hxx"

#include <Standard_NoSuchObject.hxx>

namespace tevra {

namespace {

// The const in the member-pointer type selects the read-only overload of the field accessor.
template <typename Array, typename Node>
const opencascade::handle<Array>& ArrayOf(const opencascade::handle<Node>& theNode, const opencascade::handle<Array>& (Node::*theField)() const)
{
  // Static because the result is returned by reference; a local handle would be gone by then.
  static const opencascade::handle<Array> THE_NULL;
  return theNode.IsNull() ? THE_NULL : ((*theNode).*theField)();
}

template <typename Node>
Node& Attached(const opencascade::handle<Node>& theNode, const char* theWhat)
{
  if (theNode.IsNull()) {
    // Thrown before the dereference; the text says which node is missing.
    throw Standard_NoSuchObject(theWhat);
  }
  return *theNode;
}

} // namespace

const opencascade::handle<X3DBase_MFColor>& X3DRendering_X3DGeometryNode::Colors() const
{
  return ArrayOf<X3DBase_MFColor, X3DRendering_Color>(Color(), &X3DRendering_Color::Color);
}

opencascade::handle<X3DBase_MFColor>& X3DRendering_X3DGeometryNode::GetColors()
{
  // Only the node is checked: the returned slot may still hold a null array.
  return Attached(Color(), "no colour node attached").Color();
}

const opencascade::handle<X3DBase_MFVec3f>& X3DRendering_X3DComposedGeometryNode::Normals() const
{
  return ArrayOf<X3DBase_MFVec3f, X3DRendering_Normal>(Normal(), &X3DRendering_Normal::Vector);
}

opencascade::handle<X3DBase_MFVec3f>& X3DRendering_X3DComposedGeometryNode::GetNormals()
{
  return Attached(Normal(), "no normal node attached").Vector();
}

const opencascade::handle<X3DBase_MFVec2f>& X3DRendering_X3DComposedGeometryNode::TexCoords() const
{
  return ArrayOf<X3DBase_MFVec2f, X3DRendering_TextureCoordinate>(TexCoord(), &X3DRendering_TextureCoordinate::Point);
}

opencascade::handle<X3DBase_MFVec2f>& X3DRendering_X3DComposedGeometryNode::GetTexCoords()
{
  return Attached(TexCoord(), "no texture-coordinate node attached").Point();
}

} // namespace tevra
