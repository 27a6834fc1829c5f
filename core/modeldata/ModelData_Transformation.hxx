#ifndef ModelData_Transformation_HeaderFile
#define ModelData_Transformation_HeaderFile

#include "Base_Export.hxx"
#include "ModelData_Point.hxx"

namespace tevra {

//! An affine transformation: a 3x3 linear part and a translation (a 4x3 matrix acting
//! on column vectors, p' = M p + t). The linear part may hold rotation, scale and shear.
class TEVRA_CORE_EXPORT ModelData_Transformation
{
public:
  //! The identity.
  ModelData_Transformation() = default;

  //! A pure translation.
  explicit ModelData_Transformation(const ModelData_Point& theTranslation) : myTranslation(theTranslation) {}

  //! A rotation by theAngle radians about theAxis (need not be unit length). A zero axis
  //! gives the identity.
  static ModelData_Transformation FromRotation(const ModelData_Point& theAxis, double theAngle);

  //! A scale along the coordinate axes.
  static ModelData_Transformation FromScale(const ModelData_Point& theFactors);

  //! Sets the linear part from nine numbers, row by row.
  void SetRotationPart(double a11, double a12, double a13,
                       double a21, double a22, double a23,
                       double a31, double a32, double a33);

  void SetTranslationPart(const ModelData_Point& theTranslation) { myTranslation = theTranslation; }
  const ModelData_Point& TranslationPart() const { return myTranslation; }

  //! Entry of the matrix: rows 0..2, columns 0..2 the linear part, column 3 the translation.
  double Value(int theRow, int theColumn) const;

  //! The linear part as axis and angle (radians, in [0, pi]); meaningful when the
  //! linear part is a rotation. The identity gives the axis 0 0 1 and angle 0.
  void Rotation(ModelData_Point& theAxis, double& theAngle) const;

  //! this = this x theOther: theOther applies first.
  void Multiply(const ModelData_Transformation& theOther);
  ModelData_Transformation Multiplied(const ModelData_Transformation& theOther) const
  {
    ModelData_Transformation aResult(*this);
    aResult.Multiply(theOther);
    return aResult;
  }
  friend ModelData_Transformation operator*(const ModelData_Transformation& a, const ModelData_Transformation& b) { return a.Multiplied(b); }

  //! The inverse; a singular linear part gives a linear part of zeros.
  ModelData_Transformation Inverted() const;

  double Determinant() const;

  //! True when every entry is within theTolerance of the identity's.
  bool IsIdentity(double theTolerance = 1e-12) const;

  //! M p + t.
  ModelData_Point Transform(const ModelData_Point& thePoint) const;
  //! M v (no translation).
  ModelData_Point TransformVector(const ModelData_Point& theVector) const;

private:
  double myM[3][3] = {{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}};
  ModelData_Point myTranslation;
};

} // namespace tevra

#endif
