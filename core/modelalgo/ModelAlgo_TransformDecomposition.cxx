/*
 * Splits the 3x3 part M of an affine transformation into a rotation, three stretch factors and the
 * axes they act along, by a singular value decomposition M = U S V^T. Jacobi finds V and the
 * squared factors from M^T M, the images of V's columns under M give U, and R = U V^T follows. The
 * later steps repair what rounding, flattened directions and mirrors leave open, so that R and V
 * are both proper rotations before AxisAngle turns them into axis and angle.
 */
#include "ModelAlgo_TransformDecomposition.hxx"

#include <algorithm>
#include <cmath>

namespace tevra {

namespace {

// Row first, then column.
typedef double Matrix[3][3];

//! Eigen-decomposition of the symmetric theA by cyclic Jacobi rotations: theA ends
//! diagonal (the eigenvalues), theV holds the eigenvectors in its columns.
void Jacobi(Matrix& theA, Matrix& theV)
{
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      theV[i][j] = i == j ? 1. : 0.;
    }
  }
  // The test compares squares, so 1e-32 means off-diagonal entries about 1e-16 of the diagonal;
  // the cap of 50 sweeps ends the loop if rounding keeps them above that.
  for (int aSweep = 0; aSweep < 50; ++aSweep) {
    const double anOff = theA[0][1] * theA[0][1] + theA[0][2] * theA[0][2] + theA[1][2] * theA[1][2];
    const double aDiagonal = theA[0][0] * theA[0][0] + theA[1][1] * theA[1][1] + theA[2][2] * theA[2][2];
    if (anOff <= 1e-32 * aDiagonal || anOff == 0.) {
      return;
    }
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        // Already zero: there is nothing to rotate away, and the next line would divide by it.
        if (theA[p][q] == 0.) {
          continue;
        }
        const double aTheta = (theA[q][q] - theA[p][p]) / (2. * theA[p][q]);
        // The smaller root for the tangent, so |t| <= 1 and the turn is at most 45 degrees. With
        // diagonal 2, 2 and off-diagonal 1, aTheta is 0, t is 1, and the two diagonal entries
        // become 1 and 3.
        const double t = (aTheta >= 0. ? 1. : -1.) / (std::fabs(aTheta) + std::sqrt(aTheta * aTheta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.);
        const double s = t * c;
        for (int k = 0; k < 3; ++k) {
          const double aKP = theA[k][p];
          const double aKQ = theA[k][q];
          theA[k][p] = c * aKP - s * aKQ;
          theA[k][q] = s * aKP + c * aKQ;
        }
        // Rows after columns: this pass reads what the column pass wrote, and together they form
        // J^T A J, which stays symmetric.
        for (int k = 0; k < 3; ++k) {
          const double aPK = theA[p][k];
          const double aQK = theA[q][k];
          theA[p][k] = c * aPK - s * aQK;
          theA[q][k] = s * aPK + c * aQK;
        }
        // V takes the column pass only, gathering the product of all rotations.
        for (int k = 0; k < 3; ++k) {
          const double aKP = theV[k][p];
          const double aKQ = theV[k][q];
          theV[k][p] = c * aKP - s * aKQ;
          theV[k][q] = s * aKP + c * aKQ;
        }
      }
    }
  }
}

ModelData_Transformation LinearPart(const Matrix& m)
{
  ModelData_Transformation aResult;
  aResult.SetRotationPart(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
  return aResult;
}

double Determinant(const Matrix& m)
{
  return LinearPart(m).Determinant();
}

void Column(const Matrix& m, int theColumn, double theOut[3])
{
  for (int i = 0; i < 3; ++i) {
    theOut[i] = m[i][theColumn];
  }
}

void SetColumn(Matrix& m, int theColumn, const double theIn[3])
{
  for (int i = 0; i < 3; ++i) {
    m[i][theColumn] = theIn[i];
  }
}

void Cross(const double a[3], const double b[3], double theOut[3])
{
  theOut[0] = a[1] * b[2] - a[2] * b[1];
  theOut[1] = a[2] * b[0] - a[0] * b[2];
  theOut[2] = a[0] * b[1] - a[1] * b[0];
}

bool Normalize(double v[3])
{
  const double aLength = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // Written as a negated comparison so that a NaN length fails too; v is then left as it was.
  if (!(aLength > 1e-300)) {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    v[i] /= aLength;
  }
  return true;
}

X3DBase_SFRotation AxisAngle(const Matrix& theRotation)
{
  ModelData_Point anAxis;
  double anAngle = 0.;
  LinearPart(theRotation).Rotation(anAxis, anAngle);
  // Without a turn the axis has no meaning, so the default rotation stands for it.
  if (anAngle == 0.) {
    return X3DBase_SFRotation();
  }
  return X3DBase_SFRotation(anAxis.x, anAxis.y, anAxis.z, anAngle);
}

} // namespace

ModelAlgo_TransformDecomposition ModelAlgo_TransformDecomposition::Decompose(const ModelData_Transformation& theTransformation)
{
  ModelAlgo_TransformDecomposition aResult;
  aResult.Translation = theTransformation.TranslationPart();
  Matrix m;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      m[i][j] = theTransformation.Value(i, j);
    }
  }
  // M = U S V^T: the eigenvectors of M^T M give V and the singular values, U = M V S^-1.
  Matrix aMtM;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      aMtM[i][j] = m[0][i] * m[0][j] + m[1][i] * m[1][j] + m[2][i] * m[2][j];
    }
  }
  Matrix v;
  Jacobi(aMtM, v);
  double aScale[3];
  for (int i = 0; i < 3; ++i) {
    // Rounding can push an eigenvalue of a flattened direction slightly below zero, and its root
    // would be NaN.
    aScale[i] = std::sqrt(std::max(0., aMtM[i][i]));
  }
  const double aLargest = std::max({aScale[0], aScale[1], aScale[2]});
  // A uniform scale leaves the stretch axes free: take the coordinate axes.
  if (aLargest > 0. && std::fabs(aScale[0] - aScale[1]) <= 1e-12 * aLargest && std::fabs(aScale[0] - aScale[2]) <= 1e-12 * aLargest) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        v[i][j] = i == j ? 1. : 0.;
      }
    }
  }
  // Only a proper rotation has an axis and angle. A negated eigenvector is still one for the same
  // eigenvalue, so aScale stays valid.
  if (Determinant(v) < 0.) {
    for (int i = 0; i < 3; ++i) {
      v[i][2] = -v[i][2];
    }
  }
  Matrix u;
  bool isSet[3] = {false, false, false};
  bool isCompleted[3] = {false, false, false};
  for (int k = 0; k < 3; ++k) {
    double aColumn[3];
    Column(v, k, aColumn);
    double anImage[3] = {0., 0., 0.};
    for (int i = 0; i < 3; ++i) {
      anImage[i] = m[i][0] * aColumn[0] + m[i][1] * aColumn[1] + m[i][2] * aColumn[2];
    }
    // The limit is relative to the largest stretch: below it the image is mostly rounding noise
    // and its direction cannot be used. For a zero matrix no column passes.
    if (aScale[k] > 1e-12 * aLargest && Normalize(anImage)) {
      SetColumn(u, k, anImage);
      isSet[k] = true;
    }
  }
  // Directions that M flattens: complete U to an orthonormal basis.
  for (int k = 0; k < 3; ++k) {
    if (isSet[k]) {
      continue;
    }
    double a[3];
    double b[3];
    // Cyclic order keeps the completed basis right-handed: for k = 1 the product is column 2 x
    // column 0, as z x x = y.
    const int k1 = (k + 1) % 3;
    const int k2 = (k + 2) % 3;
    double aNew[3] = {0., 0., 0.};
    if (isSet[k1] && isSet[k2]) {
      Column(u, k1, a);
      Column(u, k2, b);
      Cross(a, b, aNew);
    } else if (isSet[k1] || isSet[k2]) {
      Column(u, isSet[k1] ? k1 : k2, a);
      // The x axis, unless a lies close to it, then y; a nearly parallel axis would make the cross
      // product vanish.
      const double anAxis[3] = {std::fabs(a[0]) < 0.9 ? 1. : 0., std::fabs(a[0]) < 0.9 ? 0. : 1., 0.};
      Cross(a, anAxis, aNew);
    } else {
      // Nothing is set yet, which can only be at k = 0; the later columns then build on this one.
      aNew[k] = 1.;
    }
    Normalize(aNew);
    SetColumn(u, k, aNew);
    isSet[k] = true;
    isCompleted[k] = true;
  }
  // R = U V^T must not mirror: flip a completed direction of U if there is one, else
  // put the mirror into the scale factors.
  if (Determinant(u) * Determinant(v) < 0.) {
    // A completed direction carries next to no stretch, so its sign hardly changes U S V^T.
    // Exactly one is flipped, since a second flip would restore the mirror.
    for (int k = 0; k < 3; ++k) {
      if (isCompleted[k]) {
        for (int i = 0; i < 3; ++i) {
          u[i][k] = -u[i][k];
        }
        break;
      }
    }
  }
  Matrix r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = u[i][0] * v[j][0] + u[i][1] * v[j][1] + u[i][2] * v[j][2];
    }
  }
  // Negating both R and S leaves their product unchanged, and with three rows it reverses the sign
  // of the determinant. A mirror diag(-1, 1, 1) ends as a half turn about x, diag(1, -1, -1), with
  // scale (-1, -1, -1).
  if (Determinant(r) < 0.) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        r[i][j] = -r[i][j];
      }
      aScale[i] = -aScale[i];
    }
  }
  aResult.Rotation = AxisAngle(r);
  aResult.Scale = ModelData_Point(aScale[0], aScale[1], aScale[2]);
  aResult.ScaleOrientation = AxisAngle(v);
  return aResult;
}

} // namespace tevra
