#ifndef X3DRendering_X3DComposedGeometryNode_HeaderFile
#define X3DRendering_X3DComposedGeometryNode_HeaderFile

#include "Base_Export.hxx"
#include "X3DRendering_Normal.hxx"
#include "X3DRendering_TextureCoordinate.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! Geometry with normals and texture coordinates.
class TEVRA_CORE_EXPORT X3DRendering_X3DComposedGeometryNode : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_X3DComposedGeometryNode, X3DRendering_X3DGeometryNode)

public:
  //! The values a file that leaves a field out means, which a new node starts with, but
  //! for Solid: a node made from a model starts FALSE, as the model says nothing of it.
  struct TEVRA_CORE_LOCAL Default
  {
    static constexpr bool Ccw = true;
    static constexpr bool ColorPerVertex = true;
    static constexpr bool NormalPerVertex = true;
    static constexpr bool Solid = true;
  };

  ~X3DRendering_X3DComposedGeometryNode() override;

  opencascade::handle<X3DRendering_Normal>& Normal() { return myNormal; }
  const opencascade::handle<X3DRendering_Normal>& Normal() const { return myNormal; }
  opencascade::handle<X3DRendering_TextureCoordinate>& TexCoord() { return myTexCoord; }
  const opencascade::handle<X3DRendering_TextureCoordinate>& TexCoord() const { return myTexCoord; }
  bool& Ccw() { return myCcw; }
  bool Ccw() const { return myCcw; }
  bool& ColorPerVertex() { return myColorPerVertex; }
  bool ColorPerVertex() const { return myColorPerVertex; }
  bool& NormalPerVertex() { return myNormalPerVertex; }
  bool NormalPerVertex() const { return myNormalPerVertex; }
  bool& Solid() { return mySolid; }
  bool Solid() const { return mySolid; }

  //! The vectors of the normal node, or null.
  const opencascade::handle<X3DBase_MFVec3f>& Normals() const;
  //! The normal node's array slot for writing; the normal node must be attached.
  opencascade::handle<X3DBase_MFVec3f>& GetNormals();
  //! The points of the texture-coordinate node, or null.
  const opencascade::handle<X3DBase_MFVec2f>& TexCoords() const;
  //! The texture-coordinate node's array slot for writing; the node must be attached.
  opencascade::handle<X3DBase_MFVec2f>& GetTexCoords();

protected:
  X3DRendering_X3DComposedGeometryNode();

private:
  opencascade::handle<X3DRendering_Normal> myNormal;
  opencascade::handle<X3DRendering_TextureCoordinate> myTexCoord;
  bool myCcw{Default::Ccw};
  bool myColorPerVertex{Default::ColorPerVertex};
  bool myNormalPerVertex{Default::NormalPerVertex};
  bool mySolid{false};
};

} // namespace tevra

#endif
