#include "ModelAlgo_PolygonTriangulator.hxx"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tevra {

namespace {

struct Point2
{
  double u;
  double v;
};

//! Twice the signed area of abc: positive when a, b, c turn counter-clockwise.
double Orient(const Point2& a, const Point2& b, const Point2& c)
{
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

//! p inside abc (counter-clockwise) or on its border.
bool InTriangle(const Point2& a, const Point2& b, const Point2& c, const Point2& p, double theTolerance)
{
  return Orient(a, b, p) >= -theTolerance && Orient(b, c, p) >= -theTolerance && Orient(c, a, p) >= -theTolerance;
}

bool SamePlace(const Point2& a, const Point2& b)
{
  return a.u == b.u && a.v == b.v;
}

//! The corners of one face projected onto the plane of its normal, so that the face
//! turns counter-clockwise there.
class FacePlane
{
public:
  FacePlane(const ModelAlgo_PolygonTriangulator::PointList& thePoints, const int32_t* theCorners, std::size_t theNbCorners)
  : myPoints(thePoints), myCorners(theCorners), myNbCorners(theNbCorners), myOrigin(thePoints[static_cast<std::size_t>(theCorners[0])])
  {
    // Newell's normal, about the first corner so that far-off coordinates keep their digits.
    double aNormal[3] = {0., 0., 0.};
    for (std::size_t i = 0; i < theNbCorners; ++i) {
      const ModelData_Point p = Local(i);
      const ModelData_Point q = Local(i + 1 == theNbCorners ? 0 : i + 1);
      aNormal[0] += (p.y - q.y) * (p.z + q.z);
      aNormal[1] += (p.z - q.z) * (p.x + q.x);
      aNormal[2] += (p.x - q.x) * (p.y + q.y);
    }
    myAxis = 2;
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(aNormal[k]) > std::fabs(aNormal[myAxis])) {
        myAxis = k;
      }
    }
    myFlip = aNormal[myAxis] < 0.;
    myArea = std::fabs(aNormal[myAxis]);
  }

  //! Twice the face's area seen along its main axis; not finite or zero for no face.
  double Area() const noexcept { return myArea; }

  Point2 Corner(std::size_t i) const
  {
    const ModelData_Point p = Local(i);
    // (y, z) seen from +x, (z, x) from +y, (x, y) from +z are counter-clockwise.
    Point2 aResult = myAxis == 0 ? Point2{p.y, p.z} : myAxis == 1 ? Point2{p.z, p.x} : Point2{p.x, p.y};
    if (myFlip) {
      aResult.u = -aResult.u;
    }
    return aResult;
  }

private:
  ModelData_Point Local(std::size_t i) const
  {
    const ModelData_Point& p = myPoints[static_cast<std::size_t>(myCorners[i])];
    return ModelData_Point(p.x - myOrigin.x, p.y - myOrigin.y, p.z - myOrigin.z);
  }

  const ModelAlgo_PolygonTriangulator::PointList& myPoints;
  const int32_t* myCorners;
  std::size_t myNbCorners;
  ModelData_Point myOrigin;
  int myAxis = 2;
  bool myFlip = false;
  double myArea = 0.;
};

//! Corner tests allowed per corner of a face before its rest is fanned: a hostile
//! outline cannot take quadratic time, and real outlines stay far below it.
const std::size_t THE_TESTS_PER_CORNER = 512;

} // namespace

bool ModelAlgo_PolygonTriangulator::CutFace(const PointList& thePoints,
                                           const int32_t* theCorners,
                                           std::size_t theNbCorners,
                                           IndexList& theResult)
{
  const std::size_t n = theNbCorners;
  if (n < 4) {
    return false;
  }
  const FacePlane aPlane(thePoints, theCorners, n);
  if (!(aPlane.Area() > 0.) || !std::isfinite(aPlane.Area())) {
    return false;
  }

  // Turns smaller than this share of the face's area count as straight.
  const double aTolerance = aPlane.Area() * 1e-12;
  std::size_t aReflexCorner = n;
  Point2 aPrevious = aPlane.Corner(n - 1);
  Point2 aCurrent = aPlane.Corner(0);
  for (std::size_t i = 0; i < n && aReflexCorner == n; ++i) {
    const Point2 aNext = aPlane.Corner(i + 1 == n ? 0 : i + 1);
    if (Orient(aPrevious, aCurrent, aNext) < -aTolerance) {
      aReflexCorner = i;
    }
    aPrevious = aCurrent;
    aCurrent = aNext;
  }
  if (aReflexCorner == n) {
    return false; // convex
  }
  if (n == 4) {
    // A concave quad has one reflex corner; the diagonal from it lies inside.
    const std::size_t k = aReflexCorner;
    for (const std::size_t aCorner : {k, (k + 1) % 4, (k + 2) % 4, k, (k + 2) % 4, (k + 3) % 4}) {
      theResult.push_back(static_cast<int32_t>(aCorner));
    }
    return true;
  }

  std::vector<Point2> p(n);
  std::vector<std::size_t> aPrev(n);
  std::vector<std::size_t> aNext(n);
  std::vector<char> isRemoved(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    p[i] = aPlane.Corner(i);
    aPrev[i] = i == 0 ? n - 1 : i - 1;
    aNext[i] = i + 1 == n ? 0 : i + 1;
  }
  auto isReflex = [&](std::size_t i) { return Orient(p[aPrev[i]], p[i], p[aNext[i]]) <= aTolerance; };
  // Only a reflex corner can lie inside an ear; removing ears never makes a corner reflex.
  std::vector<std::size_t> aReflex;
  for (std::size_t i = 0; i < n; ++i) {
    if (isReflex(i)) {
      aReflex.push_back(i);
    }
  }

  auto anEmit = [&](std::size_t a, std::size_t b, std::size_t c) {
    theResult.push_back(static_cast<int32_t>(a));
    theResult.push_back(static_cast<int32_t>(b));
    theResult.push_back(static_cast<int32_t>(c));
  };

  std::size_t aBudget = THE_TESTS_PER_CORNER * n;
  std::size_t aRemaining = n;
  std::size_t i = 0;
  std::size_t aSinceEar = 0;
  while (aRemaining > 3 && aSinceEar < aRemaining && aBudget > 0) {
    const std::size_t a = aPrev[i];
    const std::size_t c = aNext[i];
    bool isEar = Orient(p[a], p[i], p[c]) > aTolerance;
    aBudget -= std::min(aBudget, 1 + (isEar ? aReflex.size() : 0));
    if (isEar) {
      std::size_t aKept = 0;
      for (std::size_t k = 0; k < aReflex.size(); ++k) {
        const std::size_t j = aReflex[k];
        if (isRemoved[j] || !isReflex(j)) {
          continue; // no longer a reflex corner of what is left
        }
        aReflex[aKept++] = j;
        if (isEar && j != a && j != c && !SamePlace(p[j], p[a]) && !SamePlace(p[j], p[i]) && !SamePlace(p[j], p[c])
            && InTriangle(p[a], p[i], p[c], p[j], aTolerance)) {
          isEar = false;
        }
      }
      aReflex.resize(aKept);
    }
    if (isEar) {
      anEmit(a, i, c);
      isRemoved[i] = 1;
      aNext[a] = c;
      aPrev[c] = a;
      --aRemaining;
      aSinceEar = 0;
      i = c;
    } else {
      i = aNext[i];
      ++aSinceEar;
    }
  }
  // Three corners left, or an outline that crosses itself or ran out of tests: fan the
  // rest, so the face still gives n - 2 triangles.
  const std::size_t aFirst = i;
  for (std::size_t j = aNext[aFirst]; aNext[j] != aFirst; j = aNext[j]) {
    anEmit(aFirst, j, aNext[j]);
  }
  return true;
}

ModelAlgo_PolygonTriangulator::Faces ModelAlgo_PolygonTriangulator::FindConcaveFaces(const PointList& thePoints,
                                                                                   const IndexList& theFlat,
                                                                                   const IndexList& theSizes)
{
  Faces aFaces;
  std::size_t aFirst = 0;
  for (std::size_t aFace = 0; aFace < theSizes.size(); ++aFace) {
    const std::size_t aCorners = theSizes[aFace] > 0 ? static_cast<std::size_t>(theSizes[aFace]) : 0;
    if (aCorners > theFlat.size() - aFirst) {
      break;
    }
    if (aCorners >= 4) {
      const int32_t* aFace0 = theFlat.data() + aFirst;
      const bool isValid = std::all_of(aFace0, aFace0 + aCorners, [&](int32_t theIndex) {
        return theIndex >= 0 && static_cast<std::size_t>(theIndex) < thePoints.size();
      });
      const std::size_t anOffset = aFaces.Corners.size();
      if (isValid && CutFace(thePoints, aFace0, aCorners, aFaces.Corners)) {
        aFaces.Numbers.push_back(aFace);
        aFaces.Offsets.push_back(anOffset);
      }
    }
    aFirst += aCorners;
  }
  return aFaces;
}

ModelAlgo_PolygonTriangulator::IndexList ModelAlgo_PolygonTriangulator::Triangulate(const IndexList& theFlat,
                                                                                  const IndexList& theSizes,
                                                                                  const Faces& theFaces)
{
  std::size_t aTotal = 0;
  for (const int32_t aSize : theSizes) {
    if (aSize >= 3) {
      aTotal += 3 * static_cast<std::size_t>(aSize - 2);
    }
  }
  IndexList aTriangles;
  // Sizes that do not match the list cannot ask for more than three entries per corner.
  aTriangles.reserve(std::min(aTotal, 3 * theFlat.size()));

  std::size_t aFirst = 0;
  std::size_t aCut = 0; // the next entry of theFaces
  for (std::size_t aFace = 0; aFace < theSizes.size(); ++aFace) {
    const std::size_t aCorners = theSizes[aFace] > 0 ? static_cast<std::size_t>(theSizes[aFace]) : 0;
    if (aCorners > theFlat.size() - aFirst) {
      break;
    }
    if (aCut < theFaces.Numbers.size() && theFaces.Numbers[aCut] == aFace) {
      const std::size_t anOffset = theFaces.Offsets[aCut];
      for (std::size_t k = 0; k < 3 * (aCorners - 2); ++k) {
        aTriangles.push_back(theFlat[aFirst + static_cast<std::size_t>(theFaces.Corners[anOffset + k])]);
      }
      ++aCut;
    } else if (aCorners >= 3) {
      const int32_t aCenter = theFlat[aFirst];
      for (std::size_t j = 1; j + 1 < aCorners; ++j) {
        aTriangles.push_back(aCenter);
        aTriangles.push_back(theFlat[aFirst + j]);
        aTriangles.push_back(theFlat[aFirst + j + 1]);
      }
    }
    aFirst += aCorners;
  }
  return aTriangles;
}

} // namespace tevra
