#ifndef VRMLBase_UnitCoefficientApplier_HeaderFile
#define VRMLBase_UnitCoefficientApplier_HeaderFile

#include <postprocess/VRMLBase_VisitedSet.hxx>

#include <vector>


namespace tevra {
namespace internal {

//! Multiplies every length of a scene by the unit coefficient: transform centres and
//! translations, primitive sizes, radii and heights, extrusion cross-sections and
//! spines, elevation-grid spacings and heights, text sizes and
//! line lengths, and the points of point-based geometry. Scale factors, rotations, normals, colours and texture coordinates stay.
//! What the scene shares is scaled once. One applier serves one run.
class VRMLBase_UnitCoefficientApplier
{
public:
  //! The coefficient in double precision: 1 inch is 25.4 mm, not 25.399999618530273.
  explicit VRMLBase_UnitCoefficientApplier(double theCoefficient) : myCoefficient(theCoefficient) {}

  //! Scales theRoot and everything below it; a null root does nothing.
  void Apply(const opencascade::handle<X3DGrouping_Transform>& theRoot);

private:
  void Scale(X3DGrouping_Transform& theTransform) const;
  //! Point arrays are not scaled here but added to thePoints, for ScalePoints.
  void Scale(X3DRendering_X3DGeometryNode& theGeometry, std::vector<X3DBase_MFVec3d*>& thePoints);

  //! Multiplies the points of the arrays the walk met.
  void ScalePoints();

  double myCoefficient;
  VRMLBase_VisitedSet myVisited;
  std::vector<X3DBase_MFVec3d*> myPoints; //!< the point arrays to scale, each once
};

} // namespace internal
} // namespace tevra

#endif
