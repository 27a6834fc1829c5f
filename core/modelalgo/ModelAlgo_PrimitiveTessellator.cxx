#include "ModelAlgo_PrimitiveTessellator.hxx"

#include <algorithm>
#include <cmath>

namespace tevra {

namespace {

const double THE_2PI = 6.28318530717958647692;
const double THE_PI = 3.14159265358979323846;

typedef ModelData_IndexedTriangleSet::Triangle Triangle;

//! Appends one triangle with its point, normal and texture-coordinate indices.
void AddTriangle(ModelData_IndexedTriangleSet& theSet, const Triangle& thePoints, const Triangle& theNormals, const Triangle& theTexCoords)
{
  theSet.Triangles().push_back(thePoints);
  theSet.NormalIndices().push_back(theNormals);
  theSet.TexCoordIndices().push_back(theTexCoords);
}

int32_t Index(std::size_t theValue)
{
  return static_cast<int32_t>(theValue);
}

//! A ring of theSegments points at height theY, from the back (-z) counter-clockwise
//! seen from above; returns the index of its first point.
int32_t AddRing(ModelData_IndexedTriangleSet& theSet, double theRadius, double theY, int theSegments)
{
  const int32_t aFirst = Index(theSet.Points().size());
  for (int i = 0; i < theSegments; ++i) {
    const double a = THE_2PI * i / theSegments;
    theSet.Points().emplace_back(-theRadius * std::sin(a), theY, -theRadius * std::cos(a));
  }
  return aFirst;
}

//! A flat cap over the ring starting at theRing: a fan around a centre point, facing up
//! (theUp) or down. The image is cut as a disc, upright with the top tilted toward +z
//! (top cap) or -z (bottom cap).
void AddCap(ModelData_IndexedTriangleSet& theSet, int32_t theRing, double theY, bool theUp, int theSegments)
{
  const int32_t aCentre = Index(theSet.Points().size());
  theSet.Points().emplace_back(0., theY, 0.);
  const int32_t aNormal = Index(theSet.Normals().size());
  theSet.Normals().emplace_back(0., theUp ? 1. : -1., 0.);
  const int32_t aTexCentre = Index(theSet.TexCoords().size());
  theSet.TexCoords().emplace_back(0.5, 0.5);
  for (int i = 0; i < theSegments; ++i) {
    const double a = THE_2PI * i / theSegments;
    // x = -sin(a), z = -cos(a) on the unit ring
    theSet.TexCoords().emplace_back(0.5 - 0.5 * std::sin(a), theUp ? 0.5 + 0.5 * std::cos(a) : 0.5 - 0.5 * std::cos(a));
  }
  for (int i = 0; i < theSegments; ++i) {
    const int j = (i + 1) % theSegments;
    const Triangle aNormals = {aNormal, aNormal, aNormal};
    if (theUp) {
      AddTriangle(theSet, {aCentre, theRing + i, theRing + j}, aNormals, {aTexCentre, aTexCentre + 1 + i, aTexCentre + 1 + j});
    } else {
      AddTriangle(theSet, {aCentre, theRing + j, theRing + i}, aNormals, {aTexCentre, aTexCentre + 1 + j, aTexCentre + 1 + i});
    }
  }
}

//! Texture coordinates of a side at height theV: the columns 0..theSegments, or with
//! theMiddles the middles of the segments; returns the first.
int32_t AddTexRow(ModelData_IndexedTriangleSet& theSet, double theV, int theSegments, bool theMiddles = false)
{
  const int32_t aFirst = Index(theSet.TexCoords().size());
  const double aShift = theMiddles ? 0.5 : 0.;
  for (int i = 0; i < (theMiddles ? theSegments : theSegments + 1); ++i) {
    theSet.TexCoords().emplace_back((i + aShift) / theSegments, theV);
  }
  return aFirst;
}

bool IsUsable(double theValue)
{
  return std::isfinite(theValue);
}

} // namespace

int ModelAlgo_PrimitiveTessellator::ClampSegments(int theSegments)
{
  return std::min(std::max(theSegments, MinSegments), MaxSegments);
}

opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_PrimitiveTessellator::Box(const ModelData_Point& theSize)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  if (!IsUsable(theSize.x) || !IsUsable(theSize.y) || !IsUsable(theSize.z)) {
    return aSet;
  }
  const ModelData_Point aHalf(std::abs(theSize.x) / 2., std::abs(theSize.y) / 2., std::abs(theSize.z) / 2.);
  // Corner k has the sign of x in bit 0, of y in bit 1, of z in bit 2.
  for (int k = 0; k < 8; ++k) {
    aSet->Points().emplace_back(k & 1 ? aHalf.x : -aHalf.x, k & 2 ? aHalf.y : -aHalf.y, k & 4 ? aHalf.z : -aHalf.z);
  }
  aSet->TexCoords() = {{0., 0.}, {1., 0.}, {1., 1.}, {0., 1.}};
  // Each face: outward normal, then the image's right and up directions on it.
  struct Face
  {
    ModelData_Point Normal, Right, Up;
  };
  static const Face THE_FACES[] = {
    {{0., 0., 1.}, {1., 0., 0.}, {0., 1., 0.}},   // front
    {{0., 0., -1.}, {-1., 0., 0.}, {0., 1., 0.}}, // back
    {{1., 0., 0.}, {0., 0., -1.}, {0., 1., 0.}},  // right
    {{-1., 0., 0.}, {0., 0., 1.}, {0., 1., 0.}},  // left
    {{0., 1., 0.}, {1., 0., 0.}, {0., 0., -1.}},  // top, upright seen from above with -z up
    {{0., -1., 0.}, {1., 0., 0.}, {0., 0., 1.}},  // bottom, upright seen from below with +z up
  };
  const auto aCorner = [](const ModelData_Point& theDirection) {
    return Index((theDirection.x > 0. ? 1 : 0) | (theDirection.y > 0. ? 2 : 0) | (theDirection.z > 0. ? 4 : 0));
  };
  for (const Face& aFace : THE_FACES) {
    const int32_t aNormal = Index(aSet->Normals().size());
    aSet->Normals().push_back(aFace.Normal);
    const int32_t c0 = aCorner(aFace.Normal - aFace.Right - aFace.Up);
    const int32_t c1 = aCorner(aFace.Normal + aFace.Right - aFace.Up);
    const int32_t c2 = aCorner(aFace.Normal + aFace.Right + aFace.Up);
    const int32_t c3 = aCorner(aFace.Normal - aFace.Right + aFace.Up);
    const Triangle aNormals = {aNormal, aNormal, aNormal};
    AddTriangle(*aSet, {c0, c1, c2}, aNormals, {0, 1, 2});
    AddTriangle(*aSet, {c0, c2, c3}, aNormals, {0, 2, 3});
  }
  return aSet;
}

opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_PrimitiveTessellator::Cylinder(double theHeight, double theRadius, bool theSide,
                                                                                         bool theTop, bool theBottom, int theSegments)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  if (!IsUsable(theHeight) || !IsUsable(theRadius) || !(theSide || theTop || theBottom)) {
    return aSet;
  }
  const int n = ClampSegments(theSegments);
  const double r = std::abs(theRadius);
  const double aHalf = std::abs(theHeight) / 2.;
  // A ring that no triangle uses would still widen the part's extent.
  const int32_t aBottom = theSide || theBottom ? AddRing(*aSet, r, -aHalf, n) : -1;
  const int32_t aTop = theSide || theTop ? AddRing(*aSet, r, aHalf, n) : -1;
  if (theSide) {
    for (int i = 0; i < n; ++i) {
      const double a = THE_2PI * i / n;
      aSet->Normals().emplace_back(-std::sin(a), 0., -std::cos(a));
    }
    const int32_t aTexBottom = AddTexRow(*aSet, 0., n);
    const int32_t aTexTop = AddTexRow(*aSet, 1., n);
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      AddTriangle(*aSet, {aBottom + i, aBottom + j, aTop + j}, {i, j, j}, {aTexBottom + i, aTexBottom + i + 1, aTexTop + i + 1});
      AddTriangle(*aSet, {aBottom + i, aTop + j, aTop + i}, {i, j, i}, {aTexBottom + i, aTexTop + i + 1, aTexTop + i});
    }
  }
  if (theTop) {
    AddCap(*aSet, aTop, aHalf, true, n);
  }
  if (theBottom) {
    AddCap(*aSet, aBottom, -aHalf, false, n);
  }
  return aSet;
}

opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_PrimitiveTessellator::Cone(double theHeight, double theBottomRadius,
                                                                                     bool theSide, bool theBottom, int theSegments)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  if (!IsUsable(theHeight) || !IsUsable(theBottomRadius) || !(theSide || theBottom)) {
    return aSet;
  }
  const int n = ClampSegments(theSegments);
  const double r = std::abs(theBottomRadius);
  const double h = std::abs(theHeight);
  const int32_t aBottom = AddRing(*aSet, r, -h / 2., n);
  if (theSide) {
    const int32_t anApex = Index(aSet->Points().size());
    aSet->Points().emplace_back(0., h / 2., 0.);
    // The side normal leans outward by the slope: (h * radial, r), normalised. The apex
    // gets one normal per segment, at the segment's middle.
    const double aLength = std::sqrt(h * h + r * r);
    const double aRadial = aLength > 0. ? h / aLength : 0.;
    const double anUp = aLength > 0. ? r / aLength : 1.;
    for (int i = 0; i < 2 * n; ++i) {
      const double a = THE_2PI * (i < n ? i : i - n + 0.5) / n;
      aSet->Normals().emplace_back(-aRadial * std::sin(a), anUp, -aRadial * std::cos(a));
    }
    const int32_t aTexBottom = AddTexRow(*aSet, 0., n);
    const int32_t aTexApex = AddTexRow(*aSet, 1., n, true);
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      AddTriangle(*aSet, {aBottom + i, aBottom + j, anApex}, {i, j, n + i}, {aTexBottom + i, aTexBottom + i + 1, aTexApex + i});
    }
  }
  if (theBottom) {
    AddCap(*aSet, aBottom, -h / 2., false, n);
  }
  return aSet;
}

opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_PrimitiveTessellator::Sphere(double theRadius, int theSegments)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  if (!IsUsable(theRadius)) {
    return aSet;
  }
  const int n = ClampSegments(theSegments);
  const int m = std::max(2, n / 2);
  const double r = std::abs(theRadius);
  // Points and normals share one layout: north pole, rings 1 .. m-1, south pole.
  aSet->Normals().emplace_back(0., 1., 0.);
  for (int k = 1; k < m; ++k) {
    const double aPolar = THE_PI * k / m;
    for (int i = 0; i < n; ++i) {
      const double a = THE_2PI * i / n;
      aSet->Normals().emplace_back(-std::sin(aPolar) * std::sin(a), std::cos(aPolar), -std::sin(aPolar) * std::cos(a));
    }
  }
  aSet->Normals().emplace_back(0., -1., 0.);
  for (const ModelData_Point& aNormal : aSet->Normals()) {
    aSet->Points().push_back(aNormal * r);
  }
  const int32_t aSouth = Index(aSet->Points().size() - 1);
  const auto aRing = [n](int k, int i) { return 1 + (k - 1) * n + i % n; };
  // Texture rows from the top (v = 1) down; the pole rows sit at the segments' middles.
  std::vector<int32_t> aTexRow(m + 1);
  for (int k = 0; k <= m; ++k) {
    aTexRow[k] = AddTexRow(*aSet, 1. - static_cast<double>(k) / m, n, k == 0 || k == m);
  }
  for (int i = 0; i < n; ++i) {
    const int32_t a = aRing(1, i), b = aRing(1, i + 1);
    AddTriangle(*aSet, {0, a, b}, {0, a, b}, {aTexRow[0] + i, aTexRow[1] + i, aTexRow[1] + i + 1});
  }
  for (int k = 1; k + 1 < m; ++k) {
    for (int i = 0; i < n; ++i) {
      const int32_t u0 = aRing(k, i), u1 = aRing(k, i + 1), l0 = aRing(k + 1, i), l1 = aRing(k + 1, i + 1);
      const int32_t tu = aTexRow[k] + i, tl = aTexRow[k + 1] + i;
      AddTriangle(*aSet, {l0, l1, u1}, {l0, l1, u1}, {tl, tl + 1, tu + 1});
      AddTriangle(*aSet, {l0, u1, u0}, {l0, u1, u0}, {tl, tu + 1, tu});
    }
  }
  for (int i = 0; i < n; ++i) {
    const int32_t a = aRing(m - 1, i), b = aRing(m - 1, i + 1);
    AddTriangle(*aSet, {aSouth, b, a}, {aSouth, b, a}, {aTexRow[m] + i, aTexRow[m - 1] + i + 1, aTexRow[m - 1] + i});
  }
  return aSet;
}

} // namespace tevra
