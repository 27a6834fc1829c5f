#ifndef VRMLV1RM_X3DGeometryBuilder_HeaderFile
#define VRMLV1RM_X3DGeometryBuilder_HeaderFile

#include <vrml1/conversion/VRMLV1RM_AccumulatorData.hxx>

namespace tevra {
namespace internal {

//! The geometry node of a geometry entity, from the entity and the state (coordinates,
//! normals, texture coordinates, bindings, shape hints). The arrays of the entities are
//! shared with the nodes, not copied, except the points of a point set.
class VRMLV1RM_X3DGeometryBuilder
{
public:
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cone& theEntity);
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cube& theEntity);
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState,
                                                                const VRMLV1Schema_Cylinder& theEntity);
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Sphere& theEntity);
  //! Never null; without coordinates when the state has none.
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState,
                                                                const VRMLV1Schema_IndexedFaceSet& theEntity);
  //! Null without coordinates in the state.
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState,
                                                                const VRMLV1Schema_IndexedLineSet& theEntity);
  //! Null when the range holds no point of the current coordinates.
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState,
                                                                const VRMLV1Schema_PointSet& theEntity);
  //! A text set by the font style of the state (VRML 1.0's defaults without one): the
  //! justification along the lines, the line spacing and the widths as line lengths.
  static opencascade::handle<X3DRendering_X3DGeometryNode> Build(const VRMLV1RM_AccumulatorData& theState,
                                                                const VRMLV1Schema_AsciiText& theEntity);
};

} // namespace internal
} // namespace tevra

#endif
