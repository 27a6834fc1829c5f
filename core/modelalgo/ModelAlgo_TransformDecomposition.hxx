#ifndef ModelAlgo_TransformDecomposition_HeaderFile
#define ModelAlgo_TransformDecomposition_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Transformation.hxx"
#include "X3DBase_SFRotation.hxx"

namespace tevra {

//! An affine transformation as the fields of a scene transform with its centre at the
//! origin: T x R x SR x S x SR^-1. R is the rotation of the polar decomposition, S and SR
//! the principal stretches and their axes; a mirror gives negative scale factors.
struct TEVRA_CORE_EXPORT ModelAlgo_TransformDecomposition
{
  ModelData_Point Translation{0., 0., 0.};
  X3DBase_SFRotation Rotation;
  ModelData_Point Scale{1., 1., 1.};
  X3DBase_SFRotation ScaleOrientation;

  //! Decomposes theTransformation. A uniform scale, or a scale along the coordinate axes
  //! after the rotation, leaves ScaleOrientation at no rotation.
  static ModelAlgo_TransformDecomposition Decompose(const ModelData_Transformation& theTransformation);
};

} // namespace tevra

#endif
