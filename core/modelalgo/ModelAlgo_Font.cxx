/*
 * Turns characters into filled triangles: fontconfig finds a font file, FreeType reads the outline
 * and the GLU tessellator fills it, with sizes given as fractions of the em.
 * ModelAlgo_FontLibrary::Find tries the wanted families in turn through Open, which shares one
 * ModelAlgo_Font between requests that end at the same face. ModelAlgo_Font::Glyph then goes
 * through Make, where a Flattener collects contours in font units and Tessellate fills them. The
 * library has one lock for its maps; a font has one for its FreeType face and another for its
 * remembered glyphs. A font or glyph that cannot be had is a null pointer, and the maps remember
 * that as well.
 */
#include "ModelAlgo_Font.hxx"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <fontconfig/fontconfig.h>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

namespace tevra {
namespace internal {

namespace {

typedef std::array<double, 2> Point2;
typedef std::vector<Point2> Contour;

//! Outline points in font units, curves flattened into segments on the way.
struct Flattener
{
  std::vector<Contour> Contours;
  double Tolerance; //!< in font units
  Point2 Last{0., 0.};

  // Needs a contour opened by MoveTo. A point equal to the one before is dropped, so no contour
  // has an edge without length.
  void Add(const Point2& thePoint)
  {
    Contour& aContour = Contours.back();
    if (aContour.empty() || aContour.back() != thePoint) {
      aContour.push_back(thePoint);
    }
    Last = thePoint;
  }

  //! Segments enough that the chord of each piece stays within the tolerance: the chord
  //! of a curve piece of parameter length h is off by at most h^2/8 of the largest second
  //! derivative.
  int Pieces(double theSecondDerivative) const
  {
    // With n pieces h is 1/n, so n = sqrt(M / (8 * Tolerance)): a second derivative of 800 at a
    // tolerance of 1 gives 10 pieces. The cap of 64 wins over the tolerance on extreme curves.
    // Tolerance must be above zero, which Make checks.
    const double aPieces = std::ceil(std::sqrt(theSecondDerivative / (8. * Tolerance)));
    return static_cast<int>(std::clamp(aPieces, 1., 64.));
  }

  static Point2 Of(const FT_Vector* theVector) { return {double(theVector->x), double(theVector->y)}; }
  static double Length(double theX, double theY) { return std::sqrt(theX * theX + theY * theY); }

  void Conic(const Point2& theControl, const Point2& theEnd)
  {
    // A copy, because Add moves Last along with each piece while the formula still needs the
    // curve's start.
    const Point2 a = Last;
    // The second derivative of a quadratic curve is constant, 2 * (start - 2 * control + end), so
    // this bound is exact.
    const int n = Pieces(2. * Length(a[0] - 2. * theControl[0] + theEnd[0], a[1] - 2. * theControl[1] + theEnd[1]));
    for (int i = 1; i <= n; ++i) {
      // At the last step t is exactly 1 and u is 0, so the curve ends on theEnd without rounding.
      // Tessellate relies on this when it compares a contour's first and last points.
      const double t = double(i) / n;
      const double u = 1. - t;
      Add({u * u * a[0] + 2. * u * t * theControl[0] + t * t * theEnd[0], u * u * a[1] + 2. * u * t * theControl[1] + t * t * theEnd[1]});
    }
  }

  void Cubic(const Point2& theFirst, const Point2& theSecond, const Point2& theEnd)
  {
    const Point2 a = Last;
    const double aFirst = Length(a[0] - 2. * theFirst[0] + theSecond[0], a[1] - 2. * theFirst[1] + theSecond[1]);
    const double aSecond = Length(theFirst[0] - 2. * theSecond[0] + theEnd[0], theFirst[1] - 2. * theSecond[1] + theEnd[1]);
    // The second derivative of a cubic runs linearly from 6 * (start - 2 * first + second) to 6 *
    // (first - 2 * second + end), so its greatest length is at one of the two ends.
    const int n = Pieces(6. * std::max(aFirst, aSecond));
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n;
      const double u = 1. - t;
      const double b0 = u * u * u, b1 = 3. * u * u * t, b2 = 3. * u * t * t, b3 = t * t * t;
      Add({b0 * a[0] + b1 * theFirst[0] + b2 * theSecond[0] + b3 * theEnd[0], b0 * a[1] + b1 * theFirst[1] + b2 * theSecond[1] + b3 * theEnd[1]});
    }
  }

  // FreeType calls these four functions while it walks the outline, with theUser being the
  // Flattener. Returning 0 lets the walk go on; any other value would stop it.
  static int MoveTo(const FT_Vector* theTo, void* theUser)
  {
    auto& aSelf = *static_cast<Flattener*>(theUser);
    aSelf.Contours.emplace_back();
    aSelf.Add(Of(theTo));
    return 0;
  }
  static int LineTo(const FT_Vector* theTo, void* theUser)
  {
    static_cast<Flattener*>(theUser)->Add(Of(theTo));
    return 0;
  }
  static int ConicTo(const FT_Vector* theControl, const FT_Vector* theTo, void* theUser)
  {
    static_cast<Flattener*>(theUser)->Conic(Of(theControl), Of(theTo));
    return 0;
  }
  static int CubicTo(const FT_Vector* theFirst, const FT_Vector* theSecond, const FT_Vector* theTo, void* theUser)
  {
    static_cast<Flattener*>(theUser)->Cubic(Of(theFirst), Of(theSecond), Of(theTo));
    return 0;
  }
};

//! What the tessellator hands back while it runs: the triangles over the outline's
//! points and the points it makes where contours cross.
struct Tessellation
{
  struct Vertex
  {
    GLdouble Coordinates[3];
    // The vertex's own position in Vertices, taken before it is appended; triangles refer to it by
    // this number.
    int32_t Index;
  };

  std::deque<Vertex> Vertices; // stable: the tessellator keeps pointers into it
  std::vector<std::array<int32_t, 3>> Triangles;
  int32_t Corner[3] = {0, 0, 0};
  int NbCorners = 0;
  bool IsFailed = false;

  Vertex& AddVertex(double theX, double theY)
  {
    Vertices.push_back(Vertex{{theX, theY, 0.}, static_cast<int32_t>(Vertices.size())});
    return Vertices.back();
  }

  static void GLAPIENTRY OnBegin(GLenum, void* theData) { static_cast<Tessellation*>(theData)->NbCorners = 0; }
  // Declaring an edge flag callback makes the tessellator give plain triangles only.
  static void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}
  static void GLAPIENTRY OnVertex(void* theVertex, void* theData)
  {
    auto& aSelf = *static_cast<Tessellation*>(theData);
    // The tessellator sends corners one at a time; each third one completes a triangle and starts
    // the count again.
    aSelf.Corner[aSelf.NbCorners++] = static_cast<Vertex*>(theVertex)->Index;
    if (aSelf.NbCorners == 3) {
      aSelf.Triangles.push_back({aSelf.Corner[0], aSelf.Corner[1], aSelf.Corner[2]});
      aSelf.NbCorners = 0;
    }
  }
  // Called where contours cross or points fall together, as in overlapping strokes. Without it GLU
  // would report an error there. The neighbours and weights are ignored because a vertex carries
  // nothing but its position.
  static void GLAPIENTRY OnCombine(GLdouble theCoordinates[3], void*[4], GLfloat[4], void** theOut, void* theData)
  {
    *theOut = &static_cast<Tessellation*>(theData)->AddVertex(theCoordinates[0], theCoordinates[1]);
  }
  // A callback cannot return a failure to Tessellate, so it is noted here and looked at once the
  // polygon is finished.
  static void GLAPIENTRY OnError(GLenum, void* theData) { static_cast<Tessellation*>(theData)->IsFailed = true; }
};

//! Triangles filling the contours by the non-zero rule (TrueType and CFF outlines both
//! fill so; holes run the other way round). False when the tessellator gave up.
bool Tessellate(const std::vector<Contour>& theContours, double theScale, ModelAlgo_Glyph& theGlyph)
{
  Tessellation aState;
  GLUtesselator* aTess = gluNewTess();
  if (aTess == nullptr) {
    return false;
  }
  // GLU takes every callback as this one function type. The _DATA names make it pass the polygon's
  // data, here aState, as the last argument, so each function must keep the signature that belongs
  // to its name.
  typedef void(GLAPIENTRY * Callback)();
  gluTessProperty(aTess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // The outline lies in the z = 0 plane; giving the normal spares GLU from working out a plane
  // from the points.
  gluTessNormal(aTess, 0., 0., 1.);
  gluTessCallback(aTess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&Tessellation::OnBegin));
  gluTessCallback(aTess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&Tessellation::OnEdgeFlag));
  gluTessCallback(aTess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&Tessellation::OnVertex));
  gluTessCallback(aTess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&Tessellation::OnCombine));
  gluTessCallback(aTess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&Tessellation::OnError));
  gluTessBeginPolygon(aTess, &aState);
  for (const Contour& aContour : theContours) {
    std::size_t aSize = aContour.size();
    if (aSize > 1 && aContour.front() == aContour.back()) {
      --aSize; // the outline closes where it began
    }
    // Fewer than three points enclose no area. When all contours are skipped the result is still
    // true, with no triangles.
    if (aSize < 3) {
      continue;
    }
    gluTessBeginContour(aTess);
    for (std::size_t i = 0; i < aSize; ++i) {
      Tessellation::Vertex& aVertex = aState.AddVertex(aContour[i][0], aContour[i][1]);
      gluTessVertex(aTess, aVertex.Coordinates, &aVertex);
    }
    gluTessEndContour(aTess);
  }
  gluTessEndPolygon(aTess);
  gluDeleteTess(aTess);
  if (aState.IsFailed) {
    return false;
  }
  // Only the points the triangles use are kept, in the order first used.
  std::vector<int32_t> aNew(aState.Vertices.size(), -1);
  // Gives a vertex its place in theGlyph.Points: aNew is -1 until the first use, then holds that
  // place, so triangles sharing a corner share the point.
  const auto aPoint = [&](int32_t theIndex) {
    if (aNew[theIndex] < 0) {
      aNew[theIndex] = static_cast<int32_t>(theGlyph.Points.size());
      const GLdouble* aCoordinates = aState.Vertices[theIndex].Coordinates;
      theGlyph.Points.push_back({float(aCoordinates[0] * theScale), float(aCoordinates[1] * theScale)});
    }
    return aNew[theIndex];
  };
  theGlyph.Triangles.reserve(aState.Triangles.size());
  for (const auto& aTriangle : aState.Triangles) {
    std::array<int32_t, 3> aCorners{aPoint(aTriangle[0]), aPoint(aTriangle[1]), aPoint(aTriangle[2])};
    const auto& p = theGlyph.Points;
    const double aCross = (double(p[aCorners[1]][0]) - p[aCorners[0]][0]) * (double(p[aCorners[2]][1]) - p[aCorners[0]][1])
                          - (double(p[aCorners[1]][1]) - p[aCorners[0]][1]) * (double(p[aCorners[2]][0]) - p[aCorners[0]][0]);
    // Makes the triangles turn counter-clockwise. Corners (0,0), (0,1), (1,0) give a cross product
    // of -1, so the last two are exchanged.
    if (aCross < 0.) {
      std::swap(aCorners[1], aCorners[2]);
    }
    theGlyph.Triangles.push_back(aCorners);
  }
  return true;
}

//! Requests remembered at most: far more than the styles of any file, few enough that
//! a process reading files full of made-up family names keeps a bounded memory.
const std::size_t THE_MAX_REQUESTS = 4096;

std::string Upper(std::string theText)
{
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which
  // bytes above 127 would be where char is signed.
  std::transform(theText.begin(), theText.end(), theText.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return theText;
}

} // namespace

// Puts the character code in the upper 32 bits and the bits of the tolerance in the lower: code
// 0x41 with tolerance 0.5 gives 0x413F000000.
std::size_t ModelAlgo_Font::KeyHash::operator()(const Key& theKey) const noexcept
{
  uint32_t aBits = 0;
  std::memcpy(&aBits, &theKey.Tolerance, sizeof(aBits));
  return std::hash<uint64_t>()((uint64_t(theKey.Code) << 32) | aBits);
}

ModelAlgo_Font::ModelAlgo_Font(const std::string& thePath, int theIndex, const std::string& theFamily, bool theEmboldened, double theSlant)
  : myFamily(theFamily), myIsEmboldened(theEmboldened), mySlant(theSlant)
{
  FT_Library aLibrary = nullptr;
  if (FT_Init_FreeType(&aLibrary) != 0) {
    return;
  }
  FT_Face aFace = nullptr;
  // A face without outlines or with an em of zero is turned down too: Make reads outlines only and
  // divides by the em.
  if (FT_New_Face(aLibrary, thePath.c_str(), theIndex, &aFace) != 0 || !FT_IS_SCALABLE(aFace) || aFace->units_per_EM == 0) {
    if (aFace != nullptr) {
      FT_Done_Face(aFace);
    }
    FT_Done_FreeType(aLibrary);
    return;
  }
  // Set only after every check has passed, so the destructor finds both handles to release or
  // neither.
  myLibrary = aLibrary;
  myFace = aFace;
  const double anAscent = aFace->ascender;
  const double aDescent = -double(aFace->descender);
  // FreeType gives the descender as a negative number below the baseline. The two are scaled to
  // add up to 1: 1600 and -400 become 0.8 and 0.2. Other signs leave the starting values in place.
  if (anAscent > 0. && aDescent >= 0.) {
    myAscent = float(anAscent / (anAscent + aDescent));
    myDescent = 1.f - myAscent;
  }
}

ModelAlgo_Font::~ModelAlgo_Font()
{
  if (myFace != nullptr) {
    // The face goes first: closing the library also destroys the faces opened from it.
    FT_Done_Face(static_cast<FT_Face>(myFace));
    FT_Done_FreeType(static_cast<FT_Library>(myLibrary));
  }
}

bool ModelAlgo_Font::HasGlyph(char32_t theCode) const
{
  if (myFace == nullptr) {
    return false;
  }
  const std::lock_guard<std::mutex> aLock(myFaceLock);
  // Index 0 is the font's missing glyph, so it means that the character is not covered.
  return FT_Get_Char_Index(static_cast<FT_Face>(myFace), theCode) != 0;
}

std::shared_ptr<const ModelAlgo_Glyph> ModelAlgo_Font::Glyph(char32_t theCode, float theTolerance, bool theIsKept) const
{
  // A glyph not to be kept bypasses the map both ways: it is neither looked up nor stored.
  if (!theIsKept) {
    return Make(theCode, theTolerance);
  }
  const Key aKey{theCode, theTolerance};
  {
    const std::shared_lock<std::shared_mutex> aLock(myGlyphsLock);
    const auto aFound = myGlyphs.find(aKey);
    if (aFound != myGlyphs.end()) {
      return aFound->second;
    }
  }
  // Made without myGlyphsLock, so other threads can go on reading the map meanwhile. A null result
  // is stored too, and the same request is not tried again.
  std::shared_ptr<const ModelAlgo_Glyph> aGlyph = Make(theCode, theTolerance);
  const std::unique_lock<std::shared_mutex> aLock(myGlyphsLock);
  // Another thread may have made it meanwhile: the same glyph, the first one stays.
  return myGlyphs.emplace(aKey, std::move(aGlyph)).first->second;
}

std::shared_ptr<const ModelAlgo_Glyph> ModelAlgo_Font::Make(char32_t theCode, float theTolerance) const
{
  // Written as a negation so that a NaN tolerance is refused as well as zero and negative ones.
  if (myFace == nullptr || !(theTolerance > 0.f)) {
    return nullptr;
  }
  const auto aFace = static_cast<FT_Face>(myFace);
  Flattener aFlattener;
  const double anEm = aFace->units_per_EM;
  auto aGlyph = std::make_shared<ModelAlgo_Glyph>();
  {
    // The outline lives in the face's single glyph slot, which the next load overwrites, so the
    // lock is held until the points have been copied into aFlattener. The tessellation works on
    // that copy and needs no lock.
    const std::lock_guard<std::mutex> aLock(myFaceLock);
    const FT_UInt anIndex = FT_Get_Char_Index(aFace, theCode);
    if (anIndex == 0 || FT_Load_Glyph(aFace, anIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0
        || aFace->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
      return nullptr;
    }
    FT_Outline& anOutline = aFace->glyph->outline;
    double anAdvance = double(aFace->glyph->advance.x);
    if (myIsEmboldened) {
      // A 24th of the em, cut to whole units: 85 for an em of 2048. The advance grows by the same
      // amount, so the thicker glyphs keep their gaps.
      const FT_Pos aStrength = static_cast<FT_Pos>(anEm / 24.);
      FT_Outline_EmboldenXY(&anOutline, aStrength, aStrength);
      anAdvance += double(aStrength);
    }
    if (mySlant != 0.) {
      // A 16.16 fixed-point shear, x + mySlant * y with y unchanged: at a slant of 0.2 the point
      // (100, 700) moves to (240, 700). The advance stays as it was.
      FT_Matrix aShear{0x10000, static_cast<FT_Fixed>(mySlant * 0x10000), 0, 0x10000};
      FT_Outline_Transform(&anOutline, &aShear);
    }
    aGlyph->Advance = float(anAdvance / anEm);
    // theTolerance is a fraction of the em: 0.01 in an em of 1000 is 10 font units.
    aFlattener.Tolerance = double(theTolerance) * anEm;
    FT_Outline_Funcs aFunctions{&Flattener::MoveTo, &Flattener::LineTo, &Flattener::ConicTo, &Flattener::CubicTo, 0, 0};
    // A blank glyph such as the space has no contours; it still succeeds, as an advance without
    // triangles.
    if (anOutline.n_contours > 0 && FT_Outline_Decompose(&anOutline, &aFunctions, &aFlattener) != 0) {
      return nullptr;
    }
  }
  if (!Tessellate(aFlattener.Contours, 1. / anEm, *aGlyph)) {
    return nullptr;
  }
  return aGlyph;
}

ModelAlgo_FontLibrary::~ModelAlgo_FontLibrary()
{
  if (myConfig != nullptr) {
    FcConfigDestroy(static_cast<FcConfig*>(myConfig));
  }
}

ModelAlgo_FontLibrary& ModelAlgo_FontLibrary::Global()
{
  // Built on the first call; the language makes this initialization safe when several threads
  // arrive together.
  static ModelAlgo_FontLibrary THE_LIBRARY;
  return THE_LIBRARY;
}

// Uses the library's maps without locking, so myLock must be held, as Find does.
std::shared_ptr<const ModelAlgo_Font> ModelAlgo_FontLibrary::Open(const std::string& theFamily, bool theIsGeneric, int theWeight, int theSlant)
{
  const std::string aRequest = theFamily + '\n' + std::to_string(theWeight) + '\n' + std::to_string(theSlant);
  const auto aKnown = myFamilies.find(aRequest);
  if (aKnown != myFamilies.end()) {
    return aKnown->second;
  }
  if (myFamilies.size() >= THE_MAX_REQUESTS) {
    myFamilies.clear(); // names from files read are unbounded; the fonts they found stay open
  }
  // Creates a null entry at once, so each early return below also remembers the failure for this
  // request.
  std::shared_ptr<const ModelAlgo_Font>& aSlot = myFamilies[aRequest];
  if (myConfig == nullptr) {
    myConfig = FcInitLoadConfigAndFonts();
  }
  const auto aConfig = static_cast<FcConfig*>(myConfig);
  if (aConfig == nullptr) {
    return aSlot;
  }
  FcPattern* aPattern = FcPatternCreate();
  FcPatternAddString(aPattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(theFamily.c_str()));
  FcPatternAddInteger(aPattern, FC_WEIGHT, theWeight);
  FcPatternAddInteger(aPattern, FC_SLANT, theSlant);
  FcPatternAddBool(aPattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before FcFontMatch: the first applies the configured rules, such
  // as aliases for generic names, and the second fills in what the pattern leaves open.
  FcConfigSubstitute(aConfig, aPattern, FcMatchPattern);
  FcDefaultSubstitute(aPattern);
  FcResult aResult = FcResultNoMatch;
  FcPattern* aMatch = FcFontMatch(aConfig, aPattern, &aResult);
  FcPatternDestroy(aPattern);
  if (aMatch == nullptr) {
    return aSlot;
  }
  FcChar8* aFile = nullptr;
  FcChar8* aName = nullptr;
  int anIndex = 0;
  FcBool isEmboldened = FcFalse;
  FcMatrix* aMatrix = nullptr;
  bool isFamily = theIsGeneric;
  // FcFontMatch gives the nearest font even when the family is not installed, so one of the
  // match's names must equal the wanted one, ignoring case. A generic request accepts whatever was
  // matched.
  for (int i = 0; FcPatternGetString(aMatch, FC_FAMILY, i, &aName) == FcResultMatch; ++i) {
    isFamily = isFamily || Upper(reinterpret_cast<const char*>(aName)) == Upper(theFamily);
  }
  // The loop has moved aName on through the list; the first name is fetched again for the font.
  FcPatternGetString(aMatch, FC_FAMILY, 0, &aName);
  if (isFamily && FcPatternGetString(aMatch, FC_FILE, 0, &aFile) == FcResultMatch) {
    FcPatternGetInteger(aMatch, FC_INDEX, 0, &anIndex);
    FcPatternGetBool(aMatch, FC_EMBOLDEN, 0, &isEmboldened);
    // Where fontconfig imitates an italic, its matrix holds the shear in xy; Make applies it to
    // the outline.
    const double aSlant = FcPatternGetMatrix(aMatch, FC_MATRIX, 0, &aMatrix) == FcResultMatch ? aMatrix->xy : 0.;
    const std::string aKey = std::string(reinterpret_cast<const char*>(aFile)) + '\n' + std::to_string(anIndex) + '\n'
                             + std::to_string(isEmboldened) + '\n' + std::to_string(aSlant);
    // Requests that lead to the same file, face index, emboldening and slant share one font and
    // its remembered glyphs.
    std::shared_ptr<const ModelAlgo_Font>& aFont = myFonts[aKey];
    if (aFont == nullptr) {
      auto anOpened = std::make_shared<ModelAlgo_Font>(reinterpret_cast<const char*>(aFile), anIndex,
                                                       aName != nullptr ? reinterpret_cast<const char*>(aName) : theFamily,
                                                       isEmboldened == FcTrue, aSlant);
      if (anOpened->IsOpen()) {
        aFont = anOpened;
      }
    }
    aSlot = aFont;
  }
  // Released last, because aFile, aName and aMatrix point into this pattern.
  FcPatternDestroy(aMatch);
  return aSlot;
}

ModelAlgo_FontLibrary::Match ModelAlgo_FontLibrary::Find(const std::vector<std::string>& theFamilies, const std::string& theStyle)
{
  const std::string aStyle = Upper(theStyle);
  // The style in capitals and the families in order, one per line, form the key, so "bold" and
  // "BOLD" share an entry.
  std::string aRequest = aStyle;
  for (const std::string& aFamily : theFamilies) {
    aRequest += '\n' + aFamily;
  }
  const std::lock_guard<std::mutex> aLock(myLock);
  const auto aKnown = myMatches.find(aRequest);
  if (aKnown != myMatches.end()) {
    return aKnown->second;
  }
  if (myMatches.size() >= THE_MAX_REQUESTS) {
    myMatches.clear();
  }
  // A style that is none of the three names compared here gives the regular upright face.
  const int aWeight = aStyle == "BOLD" || aStyle == "BOLDITALIC" ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  const int aSlant = aStyle == "ITALIC" || aStyle == "BOLDITALIC" ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
  Match aMatch;
  std::string aMissing;
  for (const std::string& aFamily : theFamilies) {
    const std::string anUpper = Upper(aFamily);
    const bool isGeneric = anUpper == "SERIF" || anUpper == "SANS" || anUpper == "TYPEWRITER";
    const std::string aName = anUpper == "SERIF" ? "serif" : anUpper == "SANS" ? "sans-serif" : anUpper == "TYPEWRITER" ? "monospace" : aFamily;
    if (aName.empty()) {
      continue;
    }
    // The first family that opens wins, so the order of theFamilies is the order of preference.
    aMatch.Font = Open(aName, isGeneric, aWeight, aSlant);
    if (aMatch.Font != nullptr) {
      break;
    }
    aMissing += (aMissing.empty() ? "\"" : ", \"") + aFamily + "\"";
  }
  if (aMatch.Font == nullptr) {
    aMatch.Font = Open("serif", true, aWeight, aSlant);
    // Filled only when none of the named families was found: "A" and "B" both absent give "A", "B"
    // in quotes, but if B opens, the absent A goes unreported. Even the serif font may be null
    // here.
    aMatch.Missing = aMissing;
  }
  return myMatches.emplace(aRequest, aMatch).first->second;
}

} // namespace internal
} // namespace tevra
