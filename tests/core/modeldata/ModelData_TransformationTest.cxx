/*
 * Checks affine transformations by what they do to points, and in places by single matrix entries.
 * The tests cover composition order, inversion, recovery of axis and angle from a rotation, and
 * the argument order when the matrix is set directly. Results of trigonometry are compared within
 * a tolerance, while values that are merely stored or passed through are compared exactly.
 */
#include <ModelData_Transformation.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace tevra;

namespace {

const double THE_PI = 3.14159265358979323846;

// Compares each coordinate on its own, so the tolerance bounds the error per axis and not the
// distance.
void ExpectNear(const ModelData_Point& theActual, const ModelData_Point& theExpected, double theTolerance = 1e-12)
{
  EXPECT_NEAR(theActual.x, theExpected.x, theTolerance);
  EXPECT_NEAR(theActual.y, theExpected.y, theTolerance);
  EXPECT_NEAR(theActual.z, theExpected.z, theTolerance);
}

} // namespace

TEST(ModelData_Transformation, AppliesAndComposesRightToLeft)
{
  const ModelData_Transformation aMove(ModelData_Point(1., 2., 3.));
  // The axis has length 2 on purpose: only its direction may matter, and the turn must not scale.
  const ModelData_Transformation aTurn = ModelData_Transformation::FromRotation(ModelData_Point(0., 0., 2.), THE_PI / 2.);
  const ModelData_Transformation aScale = ModelData_Transformation::FromScale(ModelData_Point(2., 3., 4.));
  const ModelData_Point p(1., 1., 1.);

  ExpectNear(aTurn.Transform(ModelData_Point(1., 0., 0.)), ModelData_Point(0., 1., 0.));
  // aMove x aTurn: turn first, then move.
  ExpectNear((aMove * aTurn).Transform(p), ModelData_Point(0., 3., 4.));
  // The same factors swapped: the move takes p to (2, 3, 4), and the turn then gives (-3, 2, 4).
  ExpectNear((aTurn * aMove).Transform(p), ModelData_Point(-3., 2., 4.));
  ExpectNear((aMove * aTurn * aScale).Transform(p), aMove.Transform(aTurn.Transform(aScale.Transform(p))));
  // Vectors ignore the translation.
  ExpectNear((aMove * aScale).TransformVector(p), ModelData_Point(2., 3., 4.));
  // A rotation has determinant 1, so the scale factors remain: 2 x 3 x 4 = 24.
  EXPECT_NEAR((aTurn * aScale).Determinant(), 24., 1e-12);
  // Rows and columns count from 0 and column 3 holds the translation.
  EXPECT_EQ((aMove * aTurn).Value(0, 3), 1.);
  EXPECT_EQ((aMove * aTurn).Value(2, 3), 3.);
}

TEST(ModelData_Transformation, InverseUndoesTheTransformation)
{
  // The uneven scale matters: a transposed matrix undoes a pure rotation, but not this one.
  const ModelData_Transformation aT = ModelData_Transformation(ModelData_Point(5., -1., 2.))
                                    * ModelData_Transformation::FromRotation(ModelData_Point(1., 2., 3.), 0.7)
                                    * ModelData_Transformation::FromScale(ModelData_Point(2., 0.5, 3.));
  const ModelData_Point p(0.3, -4., 9.);
  ExpectNear(aT.Inverted().Transform(aT.Transform(p)), p, 1e-12);
  EXPECT_TRUE((aT * aT.Inverted()).IsIdentity(1e-12));
  EXPECT_FALSE(aT.IsIdentity());
  EXPECT_TRUE(ModelData_Transformation().IsIdentity(0.));
}

TEST(ModelData_Transformation, RotationGivesBackAxisAndAngle)
{
  struct Case
  {
    ModelData_Point Axis;
    double Angle;
  };
  // The half turns are the hard cases: the sine is 0, so the antisymmetric part of the matrix,
  // which normally gives the axis, vanishes. The tiny angle tests the other end, where the cosine
  // is almost 1.
  const Case aCases[] = {
    {{0., 0., 1.}, 0.5}, {{1., 0., 0.}, THE_PI}, {{0., 1., 0.}, THE_PI}, {{1., 1., 0.}, THE_PI},
    {{1., 2., 3.}, 2.9}, {{-1., 0.5, 0.25}, 1e-6}, {{0., 0., 1.}, 3. * THE_PI / 2.},
  };
  for (const Case& aCase : aCases) {
    const ModelData_Transformation aT = ModelData_Transformation::FromRotation(aCase.Axis, aCase.Angle);
    ModelData_Point anAxis;
    double anAngle = 0.;
    aT.Rotation(anAxis, anAngle);
    EXPECT_NEAR(anAxis.Modulus(), 1., 1e-12);
    // Same rotation: compare the effect on two vectors rather than the (signed) axis.
    const ModelData_Transformation aBack = ModelData_Transformation::FromRotation(anAxis, anAngle);
    // The images of two independent vectors determine a rotation completely.
    for (const ModelData_Point& v : {ModelData_Point(1., 0., 0.), ModelData_Point(0., 1., 0.)}) {
      ExpectNear(aBack.Transform(v), aT.Transform(v), 1e-9);
    }
    // The angle comes back within 0 .. pi. Three quarters of a turn about +z therefore returns as
    // a quarter turn about -z.
    EXPECT_GE(anAngle, 0.);
    EXPECT_LE(anAngle, THE_PI + 1e-12);
  }
  ModelData_Point anAxis;
  // Starts at 1 so that the check below proves the angle was written.
  double anAngle = 1.;
  ModelData_Transformation().Rotation(anAxis, anAngle);
  EXPECT_EQ(anAngle, 0.);
  EXPECT_EQ(anAxis, ModelData_Point(0., 0., 1.));
}

TEST(ModelData_Transformation, SetRotationPartIsRowMajor)
{
  ModelData_Transformation aT;
  // The rows are (0, -1, 0), (1, 0, 0), (0, 0, 1), a quarter turn about z. Read by columns they
  // would turn the other way and send x to -y.
  aT.SetRotationPart(0., -1., 0., 1., 0., 0., 0., 0., 1.);
  aT.SetTranslationPart(ModelData_Point(0., 0., 7.));
  ExpectNear(aT.Transform(ModelData_Point(1., 0., 0.)), ModelData_Point(0., 1., 7.));
  EXPECT_EQ(aT.Value(0, 1), -1.);
  ModelData_Point anAxis;
  double anAngle = 0.;
  aT.Rotation(anAxis, anAngle);
  ExpectNear(anAxis, ModelData_Point(0., 0., 1.));
  EXPECT_NEAR(anAngle, THE_PI / 2., 1e-12);
}
