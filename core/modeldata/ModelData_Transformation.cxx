/*
 * Builds, combines, inverts and reads back affine transformations made of a 3x3 matrix and a
 * separate translation. The static factories start from an identity and write the linear part
 * through SetRotationPart, so their translation stays zero. Multiply changes the object in place,
 * while Inverted returns a new one and uses Determinant to scale the cofactors.
 */
#include "ModelData_Transformation.hxx"

#include <algorithm>
#include <cmath>

namespace tevra {

// Uses the axis-angle formula c*I + k*u*uT plus the cross-product matrix of u times s. With axis
// (0,0,2) and angle pi/2, u is (0,0,1), c is 0 and s and k are 1, giving rows (0,-1,0), (1,0,0),
// (0,0,1), which turn +x into +y.
ModelData_Transformation ModelData_Transformation::FromRotation(const ModelData_Point& theAxis, double theAngle)
{
  ModelData_Transformation aResult;
  const double aLength = theAxis.Modulus();
  // The negated test also catches a NaN length, which a plain "<= 0" would let through.
  if (!(aLength > 0.) || !std::isfinite(aLength)) {
    return aResult;
  }
  const ModelData_Point u = theAxis * (1. / aLength);
  const double c = std::cos(theAngle);
  const double s = std::sin(theAngle);
  const double k = 1. - c;
  aResult.SetRotationPart(c + u.x * u.x * k, u.x * u.y * k - u.z * s, u.x * u.z * k + u.y * s,
                          u.y * u.x * k + u.z * s, c + u.y * u.y * k, u.y * u.z * k - u.x * s,
                          u.z * u.x * k - u.y * s, u.z * u.y * k + u.x * s, c + u.z * u.z * k);
  return aResult;
}

ModelData_Transformation ModelData_Transformation::FromScale(const ModelData_Point& theFactors)
{
  ModelData_Transformation aResult;
  aResult.SetRotationPart(theFactors.x, 0., 0., 0., theFactors.y, 0., 0., 0., theFactors.z);
  return aResult;
}

void ModelData_Transformation::SetRotationPart(double a11, double a12, double a13,
                                               double a21, double a22, double a23,
                                               double a31, double a32, double a33)
{
  myM[0][0] = a11;
  myM[0][1] = a12;
  myM[0][2] = a13;
  myM[1][0] = a21;
  myM[1][1] = a22;
  myM[1][2] = a23;
  myM[2][0] = a31;
  myM[2][1] = a32;
  myM[2][2] = a33;
}

double ModelData_Transformation::Value(int theRow, int theColumn) const
{
  // Column 3 lives outside myM, so it must be caught before the array is indexed.
  if (theColumn == 3) {
    return theRow == 0 ? myTranslation.x : theRow == 1 ? myTranslation.y : myTranslation.z;
  }
  return myM[theRow][theColumn];
}

void ModelData_Transformation::Rotation(ModelData_Point& theAxis, double& theAngle) const
{
  // Quaternion of the matrix, taken from its largest component for stability.
  const double aTrace = myM[0][0] + myM[1][1] + myM[2][2];
  double w, x, y, z;
  // Here s is 4w, because 1 + trace equals 4w*w for a rotation; the other branches do the same
  // with x, y or z. Dividing by the largest component keeps s away from zero, and the clamp stops
  // rounding from giving sqrt a negative number.
  if (aTrace >= myM[0][0] && aTrace >= myM[1][1] && aTrace >= myM[2][2]) {
    const double s = std::sqrt(std::max(0., 1. + aTrace)) * 2.;
    w = 0.25 * s;
    x = (myM[2][1] - myM[1][2]) / s;
    y = (myM[0][2] - myM[2][0]) / s;
    z = (myM[1][0] - myM[0][1]) / s;
  } else if (myM[0][0] >= myM[1][1] && myM[0][0] >= myM[2][2]) {
    const double s = std::sqrt(std::max(0., 1. + myM[0][0] - myM[1][1] - myM[2][2])) * 2.;
    w = (myM[2][1] - myM[1][2]) / s;
    x = 0.25 * s;
    y = (myM[0][1] + myM[1][0]) / s;
    z = (myM[0][2] + myM[2][0]) / s;
  } else if (myM[1][1] >= myM[2][2]) {
    const double s = std::sqrt(std::max(0., 1. + myM[1][1] - myM[0][0] - myM[2][2])) * 2.;
    w = (myM[0][2] - myM[2][0]) / s;
    x = (myM[0][1] + myM[1][0]) / s;
    y = 0.25 * s;
    z = (myM[1][2] + myM[2][1]) / s;
  } else {
    const double s = std::sqrt(std::max(0., 1. + myM[2][2] - myM[0][0] - myM[1][1])) * 2.;
    w = (myM[1][0] - myM[0][1]) / s;
    x = (myM[0][2] + myM[2][0]) / s;
    y = (myM[1][2] + myM[2][1]) / s;
    z = 0.25 * s;
  }
  // A quaternion and its negative are the same rotation; choosing w >= 0 keeps the angle within
  // [0, pi].
  if (w < 0.) {
    w = -w;
    x = -x;
    y = -y;
    z = -z;
  }
  const double aSin = std::sqrt(x * x + y * y + z * z);
  if (!(aSin > 1e-300) || !std::isfinite(aSin)) {
    theAxis = ModelData_Point(0., 0., 1.);
    theAngle = 0.;
    return;
  }
  theAxis = ModelData_Point(x / aSin, y / aSin, z / aSin);
  theAngle = 2. * std::atan2(aSin, w);
}

void ModelData_Transformation::Multiply(const ModelData_Transformation& theOther)
{
  // Products go to a temporary because every entry of the old matrix is still needed, and theOther
  // may be this same object.
  double aM[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      aM[i][j] = myM[i][0] * theOther.myM[0][j] + myM[i][1] * theOther.myM[1][j] + myM[i][2] * theOther.myM[2][j];
    }
  }
  // Must run before the copy below: Transform needs the old linear part to give M * t2 + t.
  myTranslation = Transform(theOther.myTranslation);
  std::copy(&aM[0][0], &aM[0][0] + 9, &myM[0][0]);
}

double ModelData_Transformation::Determinant() const
{
  return myM[0][0] * (myM[1][1] * myM[2][2] - myM[1][2] * myM[2][1])
       - myM[0][1] * (myM[1][0] * myM[2][2] - myM[1][2] * myM[2][0])
       + myM[0][2] * (myM[1][0] * myM[2][1] - myM[1][1] * myM[2][0]);
}

ModelData_Transformation ModelData_Transformation::Inverted() const
{
  ModelData_Transformation aResult;
  const double aDet = Determinant();
  // A zero factor turns finite cofactors into zeros, and the translation computed below then
  // vanishes as well.
  const double k = aDet != 0. ? 1. / aDet : 0.;
  const double (&m)[3][3] = myM;
  aResult.SetRotationPart((m[1][1] * m[2][2] - m[1][2] * m[2][1]) * k, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k,
                          (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * k, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k,
                          (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * k, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k);
  // Solving p' = M p + t for p gives -inverse(M) * t. A scale of 2 with translation (4,0,0)
  // inverts to a scale of 0.5 with translation (-2,0,0).
  aResult.myTranslation = -aResult.TransformVector(myTranslation);
  return aResult;
}

bool ModelData_Transformation::IsIdentity(double theTolerance) const
{
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Written as a negated "<=" so that a NaN entry counts as different from the identity.
      if (!(std::abs(myM[i][j] - (i == j ? 1. : 0.)) <= theTolerance)) {
        return false;
      }
    }
  }
  return std::abs(myTranslation.x) <= theTolerance && std::abs(myTranslation.y) <= theTolerance
      && std::abs(myTranslation.z) <= theTolerance;
}

} // namespace tevra
