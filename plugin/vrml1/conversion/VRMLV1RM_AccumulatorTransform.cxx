/*
 * Folds the transformations of a grouping level into a chain of nested transform nodes, merging
 * into the innermost node (the tip) where the algebra permits. An AddTransform tests the tip, then
 * calls PrepareTip, which returns either that tip or a new node nested in it, and writes its
 * values there. A matrix is first split into scale, rotation and translation. Points are column
 * vectors, so a later transformation multiplies from the right and acts first. The tests must
 * precede PrepareTip, since it marks the chain as pending and may replace the tip.
 */
#include <vrml1/conversion/VRMLV1RM_AccumulatorTransform.hxx>

#include <ModelAlgo_TransformDecomposition.hxx>
#include <ModelData_Transformation.hxx>

#include <cmath>

namespace tevra {
namespace internal {

namespace {

// Tolerance for axis components only; angles, scales and centres are compared exactly.
const double THE_EPSILON = 1e-7;
const double THE_SQUARE_EPSILON = THE_EPSILON * THE_EPSILON;

// Works on squared distances: components 1e-8 apart give 1e-16, within the limit of 1e-14, while
// 1e-6 apart gives 1e-12 and fails. The angle is ignored, and opposite axes count as different
// although a negated angle would give the same rotation.
bool IsEqualAxis(const X3DBase_SFRotation& a, const X3DBase_SFRotation& b)
{
  const double dx = (a.x - b.x) * (a.x - b.x);
  const double dy = (a.y - b.y) * (a.y - b.y);
  const double dz = (a.z - b.z) * (a.z - b.z);
  return dx <= THE_SQUARE_EPSILON && dy <= THE_SQUARE_EPSILON && dz <= THE_SQUARE_EPSILON && dx + dy + dz <= THE_SQUARE_EPSILON;
}

bool IsZero(const ModelData_Point& thePoint)
{
  return thePoint.x == 0. && thePoint.y == 0. && thePoint.z == 0.;
}

bool IsUnit(const ModelData_Point& theScale)
{
  return theScale.x == 1. && theScale.y == 1. && theScale.z == 1.;
}

bool IsUniform(const ModelData_Point& theScale)
{
  return theScale.x == theScale.y && theScale.y == theScale.z;
}

//! No rotation, scale or scale orientation: the node only translates (its centre then
//! changes nothing).
bool IsTranslationOnly(const X3DGrouping_Transform& theNode)
{
  return theNode.Rotation().angle == 0. && IsUnit(theNode.Scale()) && theNode.ScaleOrientation().angle == 0.;
}

ModelData_Point Multiplied(const ModelData_Point& a, const ModelData_Point& b)
{
  return ModelData_Point(a.x * b.x, a.y * b.y, a.z * b.z);
}

ModelData_Point Axis(const X3DBase_SFRotation& theRotation)
{
  return ModelData_Point(theRotation.x, theRotation.y, theRotation.z);
}

//! The rotation, scale orientation and scale of a node as one linear map.
ModelData_Transformation LinearPart(const X3DGrouping_Transform& theNode)
{
  const X3DBase_SFRotation& anOrientation = theNode.ScaleOrientation();
  // SR turns the directions along which the scale acts, and its inverse, which acts first, undoes
  // that turn. With an orientation angle of 0 the two cancel.
  const ModelData_Transformation anSR = ModelData_Transformation::FromRotation(Axis(anOrientation), anOrientation.angle);
  return ModelData_Transformation::FromRotation(Axis(theNode.Rotation()), theNode.Rotation().angle) * anSR
         * ModelData_Transformation::FromScale(theNode.Scale()) * anSR.Inverted();
}


//! A matrix given row by row with its translation in the last row (points are rows
//! multiplied from the left) as scale, rotation and translation, scale applied first.
struct MatrixParts
{
  ModelData_Point Scale;
  X3DBase_SFRotation Rotation;
  ModelData_Point Translation;
};

// Reads m[0] to m[14], without the fourth number of each row. Rows (0 2 0 0), (-2 0 0 0), (0 0 2
// 0), (5 0 0 1) give scale 2 2 2, a quarter turn about z and translation 5 0 0.
MatrixParts Decompose(const float* m)
{
  MatrixParts aParts;
  double aScale[3];
  for (int i = 0; i < 3; ++i) {
    // Widened to double before multiplying, so that squaring a large float does not overflow.
    aScale[i] = std::sqrt(double(m[4 * i]) * m[4 * i] + double(m[4 * i + 1]) * m[4 * i + 1] + double(m[4 * i + 2]) * m[4 * i + 2]);
  }
  aParts.Scale = ModelData_Point(aScale[0], aScale[1], aScale[2]);
  // Row i of the matrix is where axis i goes, scaled: as column-vector rotation it is
  // column i, divided by its scale.
  auto R = [&](int theRow, int theColumn) {
    // A row of zeros has length 0; dividing by 1 keeps its zeros instead of producing NaN.
    const double aFactor = aScale[theColumn] != 0. ? aScale[theColumn] : 1.;
    return double(m[4 * theColumn + theRow]) / aFactor;
  };
  ModelData_Transformation aRotation;
  aRotation.SetRotationPart(R(0, 0), R(0, 1), R(0, 2), R(1, 0), R(1, 1), R(1, 2), R(2, 0), R(2, 1), R(2, 2));
  ModelData_Point anAxis;
  double anAngle = 0.;
  aRotation.Rotation(anAxis, anAngle);
  aParts.Rotation = X3DBase_SFRotation(anAxis.x, anAxis.y, anAxis.z, anAngle);
  aParts.Translation = ModelData_Point(m[12], m[13], m[14]);
  return aParts;
}

//! T x C x (R x SR x S x SR^-1) x C^-1 of a node.
ModelData_Transformation TransformOf(const X3DGrouping_Transform& theNode)
{
  // The inverse acts first and brings the centre to the origin, so that the linear part turns and
  // scales about it.
  const ModelData_Transformation aCentre(theNode.Center());
  return ModelData_Transformation(theNode.Translation()) * aCentre * LinearPart(theNode) * aCentre.Inverted();
}

} // namespace

// On an empty chain theNest makes no difference: the new root itself is returned. A caller that
// merges must have asked CanMerge before, because the pending flag is set here even for a tip that
// already has children.
X3DGrouping_Transform& VRMLV1RM_AccumulatorTransform::PrepareTip(bool theNest)
{
  myIsPending = true;
  if (myRoot.IsNull()) {
    myRoot = new X3DGrouping_Transform();
    myTip = myRoot;
    myChainLength = 1;
    myAboveTip = ModelData_Transformation();
  } else if (theNest) {
    // The old tip now lies above the new one, so it joins the product on the right. This has to
    // happen before myTip moves on.
    myAboveTip = myAboveTip * TransformOf(*myTip);
    // With 32 nodes in the chain the next nesting starts over: a new root takes the product of all
    // 32, the new tip is nested in it and the length becomes 2.
    if (myChainLength >= THE_MAX_CHAIN) {
      // A new chain beside this one; AddChild places its root in the level.
      const ModelAlgo_TransformDecomposition aParts = ModelAlgo_TransformDecomposition::Decompose(myAboveTip);
      myRoot = new X3DGrouping_Transform();
      myRoot->Translation() = aParts.Translation;
      myRoot->Rotation() = aParts.Rotation;
      myRoot->Scale() = aParts.Scale;
      myRoot->ScaleOrientation() = aParts.ScaleOrientation;
      myTip = myRoot;
      // With no last used node, AddChild sees that its attach point is not of this chain and
      // places the new root in the level.
      myLast.Nullify();
      myChainLength = 1;
      // Taken from the node just filled, so that later products build on what that node holds.
      myAboveTip = TransformOf(*myRoot);
    }
    opencascade::handle<X3DGrouping_Transform> aNested = new X3DGrouping_Transform();
    myTip->AddChildren(aNested);
    myTip = aNested;
    ++myChainLength;
  }
  return *myTip;
}

void VRMLV1RM_AccumulatorTransform::MergeTranslation(const ModelData_Point& theTranslation)
{
  X3DGrouping_Transform& aTip = PrepareTip(false);
  // For a tip T C L C^-1, a translation t on its right equals adding L t to T, whatever the
  // centre. A tip with translation 1 0 0 and scale 2 2 2 that is given 3 0 0 ends at 7 0 0.
  const ModelData_Point aMoved = IsTranslationOnly(aTip) ? theTranslation : LinearPart(aTip).TransformVector(theTranslation);
  aTip.Translation() = aTip.Translation() + aMoved;
}

void VRMLV1RM_AccumulatorTransform::AddTranslation(const ModelData_Point& theTranslation)
{
  if (CanMerge()) {
    MergeTranslation(theTranslation);
  } else {
    PrepareTip(true).Translation() = theTranslation;
  }
}

void VRMLV1RM_AccumulatorTransform::AddTransform(const VRMLV1Schema_Translation& theEntity)
{
  AddTranslation(theEntity.Translation);
}

void VRMLV1RM_AccumulatorTransform::AddTransform(const VRMLV1Schema_Scale& theEntity)
{
  // A scale after a centred or oriented scale is no scale of the same node.
  if (CanMerge() && IsZero(myTip->Center()) && myTip->ScaleOrientation().angle == 0.) {
    X3DGrouping_Transform& aTip = PrepareTip(false);
    // Scales along the same axes multiply by component: 2 1 1 and then 3 1 1 gives 6 1 1.
    aTip.Scale() = Multiplied(aTip.Scale(), theEntity.ScaleFactor);
  } else {
    PrepareTip(true).Scale() = theEntity.ScaleFactor;
  }
}

void VRMLV1RM_AccumulatorTransform::AddTransform(const VRMLV1Schema_Rotation& theEntity)
{
  // Rotations about one axis add up; a scale in between must not tell the axes apart.
  if (CanMerge() && IsEqualAxis(myTip->Rotation(), theEntity.Rotation) && IsZero(myTip->Center())
      && myTip->ScaleOrientation().angle == 0. && IsUniform(myTip->Scale())) {
    // The new rotation acts before the tip's scale; a uniform scale commutes with it, so the
    // angles can be added: 0.5 and then 0.3 gives 0.8.
    PrepareTip(false).Rotation().angle += theEntity.Rotation.angle;
  } else {
    PrepareTip(true).Rotation() = theEntity.Rotation;
  }
}

void VRMLV1RM_AccumulatorTransform::AddTransform(const VRMLV1Schema_Transform& theEntity)
{
  // The centre is not tested, since without rotation and scale it cancels out.
  const bool isTranslation = theEntity.Rotation.angle == 0. && IsUnit(theEntity.ScaleFactor) && theEntity.ScaleOrientation.angle == 0.;
  // CanMerge comes first because it also guards myTip against null. The axes must match because
  // the merge further down adds the angles and keeps the tip's own axes.
  const bool isSameAxes = CanMerge() && IsEqualAxis(myTip->Rotation(), theEntity.Rotation)
                          && IsEqualAxis(myTip->ScaleOrientation(), theEntity.ScaleOrientation);
  if (isSameAxes && isTranslation) {
    MergeTranslation(theEntity.Translation);
    return;
  }
  if (isSameAxes && IsTranslationOnly(*myTip) && IsZero(myTip->Center())) {
    X3DGrouping_Transform& aTip = PrepareTip(false);
    // The tip only translates here, so its angles are 0 and its scale is 1: the sums and the
    // product take over the new values behind the combined translation.
    aTip.Translation() = aTip.Translation() + theEntity.Translation;
    aTip.Rotation().angle += theEntity.Rotation.angle;
    aTip.Scale() = Multiplied(aTip.Scale(), theEntity.ScaleFactor);
    aTip.ScaleOrientation().angle += theEntity.ScaleOrientation.angle;
    aTip.Center() = theEntity.Center;
    return;
  }
  X3DGrouping_Transform& aTip = PrepareTip(true);
  aTip.Translation() = theEntity.Translation;
  aTip.Rotation() = theEntity.Rotation;
  aTip.Scale() = theEntity.ScaleFactor;
  aTip.ScaleOrientation() = theEntity.ScaleOrientation;
  aTip.Center() = theEntity.Center;
}

void VRMLV1RM_AccumulatorTransform::AddTransform(const VRMLV1Schema_MatrixTransform& theEntity)
{
  // Returning before PrepareTip leaves the chain and its pending flag as they were. The test also
  // covers the indices that Decompose reads.
  if (theEntity.Matrix.Size() < 16) {
    return; // no matrix to take apart
  }
  const MatrixParts aParts = Decompose(theEntity.Matrix.Values().data());
  // Computed values compared exactly: a matrix that comes out slightly off the identity is treated
  // as a full transformation.
  const bool isTranslation = aParts.Rotation.angle == 0. && IsUnit(aParts.Scale);
  const bool isSameAxis = CanMerge() && IsEqualAxis(myTip->Rotation(), aParts.Rotation);
  if (isSameAxis && isTranslation) {
    MergeTranslation(aParts.Translation);
    return;
  }
  if (isSameAxis && IsTranslationOnly(*myTip) && IsZero(myTip->Center())) {
    X3DGrouping_Transform& aTip = PrepareTip(false);
    aTip.Translation() = aTip.Translation() + aParts.Translation;
    aTip.Rotation().angle += aParts.Rotation.angle;
    aTip.Scale() = Multiplied(aTip.Scale(), aParts.Scale);
    return;
  }
  // Nesting is right for any tip, so it is the way out when no merge applies.
  X3DGrouping_Transform& aTip = PrepareTip(true);
  aTip.Translation() = aParts.Translation;
  aTip.Rotation() = aParts.Rotation;
  aTip.Scale() = aParts.Scale;
}

} // namespace internal
} // namespace tevra
