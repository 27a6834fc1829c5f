#ifndef VRMLBase_UnitCoefficientApplier_HeaderFile
#define VRMLBase_UnitCoefficientApplier_HeaderFile

#include <postprocess/VRMLBase_VisitedSet.hxx>

#include <Base_IdentityMap.hxx>

#include <vector>


namespace tevra {
namespace internal {

//! Multiplies every length of a scene by the unit coefficient: transform centres and
//! translations, primitive sizes, radii and heights, extrusion cross-sections and
//! spines, elevation-grid spacings and heights, text sizes and
//! line lengths, and the points of point-based geometry. Scale factors, rotations, normals, colours and texture coordinates stay.
//! What the scene shares is scaled once. One applier serves one run.
//!
//! The points are scaled in place before the first transfer, so the model shares the
//! scaled arrays. An applier made for a later run (theMayBeShared) scales copies instead,
//! as a model transferred before may hold the arrays.
class VRMLBase_UnitCoefficientApplier
{
public:
  //! The coefficient in double precision: 1 inch is 25.4 mm, not 25.399999618530273.
  explicit VRMLBase_UnitCoefficientApplier(double theCoefficient, bool theMayBeShared = false)
    : myCoefficient(theCoefficient), myMayBeShared(theMayBeShared)
  {}

  //! Scales theRoot and everything below it; a null root does nothing.
  void Apply(const opencascade::handle<X3DGrouping_Transform>& theRoot);

private:
  void Scale(X3DGrouping_Transform& theTransform) const;
  //! The point arrays of geometry met on one thread, for ScalePoints.
  struct Met
  {
    std::vector<X3DBase_MFVec3d*> Points;                           //!< each once
    std::vector<opencascade::handle<X3DBase_MFVec3d>*> PointSlots; //!< where they are held, when copied
  };
  //! Point arrays are not scaled here but added to theMet, for ScalePoints.
  void Scale(X3DRendering_X3DGeometryNode& theGeometry, Met& theMet);

  //! Gives every slot a copy of its array, one copy per array, and notes the copies.
  void CopyPoints(const std::vector<opencascade::handle<X3DBase_MFVec3d>*>& theSlots);

  //! Multiplies the points of the arrays the walk met.
  void ScalePoints();

  double myCoefficient;
  bool myMayBeShared;
  VRMLBase_VisitedSet myVisited;
  std::vector<X3DBase_MFVec3d*> myPoints; //!< the point arrays to scale, each once
  Base_IdentityMap<opencascade::handle<X3DBase_MFVec3d>> myCopies; //!< array -> its copy
};

} // namespace internal
} // namespace tevra

#endif
