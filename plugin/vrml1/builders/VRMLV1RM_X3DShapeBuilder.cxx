/*
 * Makes one X3D shape from a VRML 1.0 geometry entity and the traversal state in force where it
 * stands. The appearance comes from the state alone, the geometry from the state and the entity
 * together, so one entity met under two states can give two different shapes.
 */
#include <vrml1/builders/VRMLV1RM_X3DShapeBuilder.hxx>

#include <vrml1/builders/VRMLV1RM_X3DAppearanceBuilder.hxx>
#include <vrml1/builders/VRMLV1RM_X3DGeometryBuilder.hxx>

namespace tevra {
namespace internal {

template <typename Entity>
opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData& theState, const Entity& theEntity)
{
  opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
  aShape->SetName(theEntity.Name);
  aShape->Appearance() = VRMLV1RM_X3DAppearanceBuilder::Build(theState);
  // The static type of the entity picks the geometry overload. The result may be null, as for a
  // line set without coordinates; the shape is returned all the same, so callers test its geometry
  // before using it.
  aShape->Geometry() = VRMLV1RM_X3DGeometryBuilder::Build(theState, theEntity);
  return aShape;
}

// The template's body is visible in this source file only, so each entity type used elsewhere
// needs its instantiation here. A new geometry entity needs a line here and a matching overload of
// the geometry builder.
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cone&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cube&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Cylinder&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_Sphere&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&,
                                                                            const VRMLV1Schema_IndexedFaceSet&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&,
                                                                            const VRMLV1Schema_IndexedLineSet&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_PointSet&);
template opencascade::handle<X3DShape_Shape> VRMLV1RM_X3DShapeBuilder::Build(const VRMLV1RM_AccumulatorData&, const VRMLV1Schema_AsciiText&);

} // namespace internal
} // namespace tevra
