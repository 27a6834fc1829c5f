#include "ModelAlgo_ExtrusionTessellator.hxx"

#include "ModelData_Transformation.hxx"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tevra {

namespace {

const double THE_PI = 3.14159265358979323846;

typedef ModelData_IndexedTriangleSet::Triangle Triangle;

//! The spine-aligned cross-section plane at one spine point.
struct Frame
{
  ModelData_Point X, Y, Z;
};

bool IsZero(const ModelData_Point& theVector)
{
  return !(theVector.SquareModulus() > 0.);
}

ModelData_Point Normalized(const ModelData_Point& theVector)
{
  return theVector * (1. / theVector.Modulus());
}

template <typename Array>
std::size_t SizeOf(const opencascade::handle<Array>& theArray)
{
  return theArray.IsNull() ? 0 : theArray->Size();
}

//! The rotation that turns +y into theDirection (unit length).
ModelData_Transformation RotationFromY(const ModelData_Point& theDirection)
{
  const ModelData_Point aY(0., 1., 0.);
  const ModelData_Point anAxis = aY.Cross(theDirection);
  const double aCos = std::clamp(aY.Dot(theDirection), -1., 1.);
  if (IsZero(anAxis)) {
    return aCos > 0. ? ModelData_Transformation() : ModelData_Transformation::FromRotation(ModelData_Point(1., 0., 0.), THE_PI);
  }
  return ModelData_Transformation::FromRotation(anAxis, std::acos(aCos));
}

//! One plane for every point, turned from the y = 0 plane so that y follows the spine:
//! for a spine without any bend.
std::vector<Frame> StraightFrames(std::size_t theCount, const ModelData_Point& theDirection)
{
  const ModelData_Transformation aRotation =
    IsZero(theDirection) ? ModelData_Transformation() : RotationFromY(Normalized(theDirection));
  const Frame aFrame{aRotation.TransformVector(ModelData_Point(1., 0., 0.)), aRotation.TransformVector(ModelData_Point(0., 1., 0.)),
                     aRotation.TransformVector(ModelData_Point(0., 0., 1.))};
  return std::vector<Frame>(theCount, aFrame);
}

//! The planes of the spine points. Tangents and bend normals are taken from the nearest
//! points that differ from the point itself, so coincident points share their plane;
//! found by two sweeps, so a spine of many coincident points stays linear.
std::vector<Frame> SpineFrames(const X3DBase_MFVec3d::container_type& theSpine)
{
  const std::size_t n = theSpine.size();
  const bool isClosed = n > 2 && theSpine.front() == theSpine.back();
  // A closed spine is the cycle of its first n - 1 points; the last point is the first.
  const std::size_t m = isClosed ? n - 1 : n;
  const auto aPoint = [&theSpine](std::ptrdiff_t i) { return theSpine[static_cast<std::size_t>(i)]; };

  std::vector<std::ptrdiff_t> aNext(m, -1);
  std::vector<std::ptrdiff_t> aPrevious(m, -1);
  for (std::size_t i = m - 1; i-- > 0;) {
    aNext[i] = theSpine[i + 1] != theSpine[i] ? std::ptrdiff_t(i + 1) : aNext[i + 1];
  }
  for (std::size_t i = 1; i < m; ++i) {
    aPrevious[i] = theSpine[i - 1] != theSpine[i] ? std::ptrdiff_t(i - 1) : aPrevious[i - 1];
  }
  if (isClosed) {
    const std::ptrdiff_t aLast = std::ptrdiff_t(m - 1);
    for (std::size_t i = 0; i < m; ++i) {
      if (aNext[i] < 0) { // the tail, equal to the last point: go on from the start
        aNext[i] = theSpine[0] != theSpine[i] ? 0 : aNext[0];
      }
      if (aPrevious[i] < 0) { // the head, equal to the first point: go back from the end
        aPrevious[i] = aPoint(aLast) != theSpine[i] ? aLast : aPrevious[aLast];
      }
    }
  }

  std::vector<ModelData_Point> aYs(m);
  std::vector<ModelData_Point> aZs(m);
  bool hasBend = false;
  ModelData_Point aFirstTangent;
  for (std::size_t i = 0; i < m; ++i) {
    const ModelData_Point& p = theSpine[i];
    const ModelData_Point aForward = aNext[i] >= 0 ? aPoint(aNext[i]) : p;
    const ModelData_Point aBackward = aPrevious[i] >= 0 ? aPoint(aPrevious[i]) : p;
    aYs[i] = aForward - aBackward;
    if (IsZero(aFirstTangent)) {
      aFirstTangent = aYs[i];
    }
    if (aNext[i] >= 0 && aPrevious[i] >= 0) {
      aZs[i] = (aForward - p).Cross(aBackward - p);
      hasBend = hasBend || !IsZero(aZs[i]);
    }
  }
  if (!hasBend) {
    return StraightFrames(n, aFirstTangent);
  }

  // Points without a bend of their own (the ends of an open spine, straight stretches)
  // keep the last bend normal known, the leading ones the first; the normal never turns
  // over from one point to the next.
  std::size_t aFirstBend = 0;
  while (IsZero(aZs[aFirstBend])) {
    ++aFirstBend;
  }
  std::vector<Frame> aFrames(n);
  ModelData_Point aLastZ = aZs[aFirstBend];
  Frame aLast{ModelData_Point(), ModelData_Point(), ModelData_Point()};
  bool hasLast = false;
  for (std::size_t i = 0; i < m; ++i) {
    ModelData_Point aZ = IsZero(aZs[i]) ? aLastZ : aZs[i];
    if (aZ.Dot(aLastZ) < 0.) {
      aZ = -aZ;
    }
    aLastZ = aZ;
    // A spine that turns straight back (A B A) has no tangent at the turn: the previous
    // plane's serves. The bend normal is kept square to the tangent.
    ModelData_Point aY = IsZero(aYs[i]) ? (hasLast ? aLast.Y : ModelData_Point(0., 1., 0.)) : Normalized(aYs[i]);
    ModelData_Point aZSquare = aZ - aY * (aZ.Dot(aY) / aY.SquareModulus());
    if (IsZero(aZSquare)) {
      if (hasLast) {
        aFrames[i] = aLast;
        continue;
      }
      aZSquare = RotationFromY(aY).TransformVector(ModelData_Point(0., 0., 1.));
    }
    aZSquare = Normalized(aZSquare);
    aLast = Frame{aY.Cross(aZSquare), aY, aZSquare};
    hasLast = true;
    aFrames[i] = aLast;
  }
  if (isClosed) {
    aFrames[n - 1] = aFrames[0];
  }
  return aFrames;
}

//! Cumulative lengths along a polyline, scaled to [0, 1]; evenly spread when it has no
//! length.
template <typename Points, typename Distance>
std::vector<double> LengthParameters(const Points& thePoints, Distance theDistance)
{
  const std::size_t aCount = thePoints.size();
  std::vector<double> aResult(aCount, 0.);
  for (std::size_t i = 1; i < aCount; ++i) {
    aResult[i] = aResult[i - 1] + theDistance(thePoints[i - 1], thePoints[i]);
  }
  const double aTotal = aCount > 1 ? aResult.back() : 0.;
  for (std::size_t i = 0; i < aCount; ++i) {
    aResult[i] = aTotal > 0. && std::isfinite(aTotal) ? aResult[i] / aTotal : (aCount > 1 ? double(i) / double(aCount - 1) : 0.);
  }
  return aResult;
}

double Cross(const ModelData_Point2d& a, const ModelData_Point2d& b, const ModelData_Point2d& c)
{
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

//! Triangles of a polygon as corner numbers, each in the polygon's own turning sense: a
//! fan when it is convex, else its ears clipped one by one. Ear clipping works within a
//! budget; where it runs out, or finds no ear (a polygon that crosses itself), the
//! corner at hand is cut off anyway, so the polygon of m corners always gives m - 2.
std::vector<Triangle> CapTriangles(const std::vector<ModelData_Point2d>& thePolygon, bool theIsConvex)
{
  const std::size_t m = thePolygon.size();
  std::vector<Triangle> aResult;
  if (m < 3) {
    return aResult;
  }
  aResult.reserve(m - 2);
  double anArea = 0.;
  for (std::size_t i = 0; i < m; ++i) {
    const ModelData_Point2d& a = thePolygon[i];
    const ModelData_Point2d& b = thePolygon[(i + 1) % m];
    anArea += a.x * b.y - b.x * a.y;
  }
  if (theIsConvex || m > ModelAlgo_ExtrusionTessellator::MaxClippedCapPoints || !(std::abs(anArea) > 0.)) {
    for (std::size_t j = 1; j + 1 < m; ++j) {
      aResult.push_back({0, int32_t(j), int32_t(j + 1)});
    }
    return aResult;
  }
  const double aSense = anArea > 0. ? 1. : -1.;
  std::vector<int32_t> aNext(m);
  std::vector<int32_t> aPrevious(m);
  for (std::size_t i = 0; i < m; ++i) {
    aNext[i] = int32_t((i + 1) % m);
    aPrevious[i] = int32_t((i + m - 1) % m);
  }
  const auto isEar = [&](int32_t p, int32_t c, int32_t q) {
    const ModelData_Point2d& a = thePolygon[p];
    const ModelData_Point2d& b = thePolygon[c];
    const ModelData_Point2d& d = thePolygon[q];
    if (!(aSense * Cross(a, b, d) > 0.)) {
      return false;
    }
    for (int32_t v = aNext[q]; v != p; v = aNext[v]) {
      const ModelData_Point2d& x = thePolygon[v];
      if (x == a || x == b || x == d) {
        continue;
      }
      if (aSense * Cross(a, b, x) >= 0. && aSense * Cross(b, d, x) >= 0. && aSense * Cross(d, a, x) >= 0.) {
        return false;
      }
    }
    return true;
  };
  std::size_t aBudget = std::size_t(64) * m * m; // quadratic on good polygons, never worse
  std::size_t aLeft = m;
  int32_t c = 0;
  std::size_t aMisses = 0;
  while (aLeft > 3) {
    const int32_t p = aPrevious[c];
    const int32_t q = aNext[c];
    const std::size_t aCost = aLeft;
    const bool isCut = aBudget < aCost || aMisses >= aLeft || isEar(p, c, q);
    aBudget = aBudget < aCost ? 0 : aBudget - aCost;
    if (!isCut) {
      c = q;
      ++aMisses;
      continue;
    }
    aResult.push_back({p, c, q});
    aNext[p] = q;
    aPrevious[q] = p;
    --aLeft;
    aMisses = 0;
    c = p; // the corner before may have become an ear
  }
  aResult.push_back({aPrevious[c], c, aNext[c]});
  return aResult;
}

bool IsFinite(const ModelData_Point& thePoint)
{
  return std::isfinite(thePoint.x) && std::isfinite(thePoint.y) && std::isfinite(thePoint.z);
}

bool IsFinite(const ModelData_Point2d& thePoint)
{
  return std::isfinite(thePoint.x) && std::isfinite(thePoint.y);
}

template <typename Array>
bool AllFinite(const opencascade::handle<Array>& theArray)
{
  return theArray.IsNull() || std::all_of(theArray->Values().begin(), theArray->Values().end(), [](const auto& v) { return IsFinite(v); });
}

bool RotationsFinite(const opencascade::handle<X3DBase_MFRotation>& theArray)
{
  return theArray.IsNull() || std::all_of(theArray->Values().begin(), theArray->Values().end(), [](const X3DBase_SFRotation& r) {
           return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.angle);
         });
}

} // namespace

std::string ModelAlgo_ExtrusionTessellator::Problem(const X3DGeometry3D_Extrusion& theExtrusion)
{
  const std::size_t aSpine = SizeOf(theExtrusion.Spine());
  const std::size_t aSection = SizeOf(theExtrusion.CrossSection());
  // (Both sizes come from one file's text: their product cannot overflow 64 bits.)
  if (aSpine < 2 || aSection < 2 || aSpine * aSection <= MaxPoints) {
    return std::string();
  }
  return "an Extrusion of " + std::to_string(aSpine) + " spine points by " + std::to_string(aSection)
       + " cross-section points has more than the " + std::to_string(MaxPoints) + " points an extrusion may have";
}

opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_ExtrusionTessellator::Perform(const X3DGeometry3D_Extrusion& theExtrusion)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  const std::size_t n = SizeOf(theExtrusion.Spine());
  const std::size_t k = SizeOf(theExtrusion.CrossSection());
  if (n < 2 || k < 2 || !Problem(theExtrusion).empty() || !AllFinite(theExtrusion.Spine()) || !AllFinite(theExtrusion.CrossSection())
      || !AllFinite(theExtrusion.Scale()) || !RotationsFinite(theExtrusion.Orientation())) {
    return aSet;
  }
  const X3DBase_MFVec3d::container_type& aSpine = theExtrusion.Spine()->Values();
  const X3DBase_MFVec2f::container_type& aSection = theExtrusion.CrossSection()->Values();
  // A closed cross-section shares the points of its seam.
  const bool isClosedSection = k > 2 && aSection.front() == aSection.back();
  const std::size_t aRing = isClosedSection ? k - 1 : k;
  const std::vector<Frame> aFrames = SpineFrames(aSpine);

  const std::size_t aNbScales = SizeOf(theExtrusion.Scale());
  const std::size_t aNbOrientations = SizeOf(theExtrusion.Orientation());
  aSet->Points().reserve(n * aRing);
  for (std::size_t i = 0; i < n; ++i) {
    const ModelData_Point2d aScale = aNbScales == 0 ? ModelData_Point2d(1., 1.) : (*theExtrusion.Scale())[std::min(i, aNbScales - 1)];
    ModelData_Transformation aTurn;
    if (aNbOrientations > 0) {
      const X3DBase_SFRotation& r = (*theExtrusion.Orientation())[std::min(i, aNbOrientations - 1)];
      aTurn = ModelData_Transformation::FromRotation(ModelData_Point(r.x, r.y, r.z), r.angle);
    }
    const Frame& f = aFrames[i];
    for (std::size_t j = 0; j < aRing; ++j) {
      const ModelData_Point v = aTurn.TransformVector(ModelData_Point(aSection[j].x * aScale.x, 0., aSection[j].y * aScale.y));
      aSet->Points().push_back(aSpine[i] + f.X * v.x + f.Y * v.y + f.Z * v.z);
    }
  }
  const auto aPointIndex = [aRing](std::size_t i, std::size_t j) { return int32_t(i * aRing + j % aRing); };

  // Texture coordinates: the side's grid (the seam column twice, at s 0 and 1), then the
  // cap's points once for both caps.
  const std::vector<double> anS =
    LengthParameters(aSection, [](const ModelData_Point2d& a, const ModelData_Point2d& b) { return std::hypot(b.x - a.x, b.y - a.y); });
  const std::vector<double> aT =
    LengthParameters(aSpine, [](const ModelData_Point& a, const ModelData_Point& b) { return (b - a).Modulus(); });
  aSet->TexCoords().reserve(n * k + aRing);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < k; ++j) {
      aSet->TexCoords().emplace_back(anS[j], aT[i]);
    }
  }
  const auto aTexIndex = [k](std::size_t i, std::size_t j) { return int32_t(i * k + j); };

  // With ccw FALSE every face turns the other way round.
  const bool isCcw = theExtrusion.Ccw();
  const auto anAdd = [&aSet, isCcw](const Triangle& thePoints, const Triangle& theTexCoords) {
    aSet->Triangles().push_back(isCcw ? thePoints : Triangle{thePoints[0], thePoints[2], thePoints[1]});
    aSet->TexCoordIndices().push_back(isCcw ? theTexCoords : Triangle{theTexCoords[0], theTexCoords[2], theTexCoords[1]});
  };
  aSet->Triangles().reserve(2 * (n - 1) * (k - 1) + 2 * aRing);
  aSet->TexCoordIndices().reserve(aSet->Triangles().capacity());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = 0; j + 1 < k; ++j) {
      const Triangle aPoints = {aPointIndex(i, j), aPointIndex(i, j + 1), aPointIndex(i + 1, j + 1)};
      const Triangle aRest = {aPointIndex(i, j), aPointIndex(i + 1, j + 1), aPointIndex(i + 1, j)};
      anAdd(aPoints, {aTexIndex(i, j), aTexIndex(i, j + 1), aTexIndex(i + 1, j + 1)});
      anAdd(aRest, {aTexIndex(i, j), aTexIndex(i + 1, j + 1), aTexIndex(i + 1, j)});
    }
  }

  if ((theExtrusion.BeginCap() || theExtrusion.EndCap()) && aRing >= 3) {
    const std::vector<ModelData_Point2d> aPolygon(aSection.begin(), aSection.begin() + std::ptrdiff_t(aRing));
    const std::vector<Triangle> aCap = CapTriangles(aPolygon, theExtrusion.Convex());
    double aMin[2] = {aPolygon[0].x, aPolygon[0].y};
    double aMax[2] = {aPolygon[0].x, aPolygon[0].y};
    for (const ModelData_Point2d& c : aPolygon) {
      aMin[0] = std::min(aMin[0], c.x);
      aMin[1] = std::min(aMin[1], c.y);
      aMax[0] = std::max(aMax[0], c.x);
      aMax[1] = std::max(aMax[1], c.y);
    }
    const double aSize = std::max(aMax[0] - aMin[0], aMax[1] - aMin[1]);
    const double aFactor = aSize > 0. ? 1. / aSize : 1.;
    const int32_t aCapTex = int32_t(aSet->TexCoords().size());
    for (const ModelData_Point2d& c : aPolygon) {
      aSet->TexCoords().emplace_back((c.x - aMin[0]) * aFactor, (c.y - aMin[1]) * aFactor);
    }
    // The cross-section's own turning sense faces along the spine: right for the end
    // cap, turned round for the begin cap.
    for (const Triangle& t : aCap) {
      const Triangle aTex = {aCapTex + t[0], aCapTex + t[1], aCapTex + t[2]};
      if (theExtrusion.BeginCap()) {
        anAdd({aPointIndex(0, std::size_t(t[0])), aPointIndex(0, std::size_t(t[2])), aPointIndex(0, std::size_t(t[1]))},
              {aTex[0], aTex[2], aTex[1]});
      }
      if (theExtrusion.EndCap()) {
        anAdd({aPointIndex(n - 1, std::size_t(t[0])), aPointIndex(n - 1, std::size_t(t[1])), aPointIndex(n - 1, std::size_t(t[2]))}, aTex);
      }
    }
  }
  return aSet;
}

} // namespace tevra
