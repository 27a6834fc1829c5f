/*
 * Keeps the index lists that join points into polylines, while the points and the colour node stay
 * in the geometry base class. The non-const accessors return the field itself, so assigning
 * through them replaces the list the node holds.
 */
#ifndef X3DRendering_IndexedLineSet_HeaderFile
#define X3DRendering_IndexedLineSet_HeaderFile

#include "Base_Export.hxx"
#include "X3DBase_MFInt32.hxx"
#include "X3DRendering_X3DGeometryNode.hxx"

namespace tevra {
//! Polylines by an index list; -1 ends a polyline.
class TEVRA_CORE_EXPORT X3DRendering_IndexedLineSet : public X3DRendering_X3DGeometryNode
{
  DEFINE_STANDARD_RTTIEXT(X3DRendering_IndexedLineSet, X3DRendering_X3DGeometryNode)

public:
  X3DRendering_IndexedLineSet();
  ~X3DRendering_IndexedLineSet() override;

  void Accept(X3DBase_NodeVisitor& theVisitor) override;

  opencascade::handle<X3DBase_MFInt32>& CoordIndex() { return myCoordIndex; }
  const opencascade::handle<X3DBase_MFInt32>& CoordIndex() const { return myCoordIndex; }
  opencascade::handle<X3DBase_MFInt32>& ColorIndex() { return myColorIndex; }
  const opencascade::handle<X3DBase_MFInt32>& ColorIndex() const { return myColorIndex; }
  //! Colours per vertex (TRUE) or per polyline.
  bool& ColorPerVertex() { return myColorPerVertex; }
  bool ColorPerVertex() const { return myColorPerVertex; }

private:
  // Indices into the points of Coord(): 0 1 2 -1 3 4 -1 describes two polylines, of three and of
  // two points.
  opencascade::handle<X3DBase_MFInt32> myCoordIndex;
  opencascade::handle<X3DBase_MFInt32> myColorIndex;
  bool myColorPerVertex{true};
};

} // namespace tevra

#endif
