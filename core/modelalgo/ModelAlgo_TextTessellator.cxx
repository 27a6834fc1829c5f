/*
 * Lays out the strings of a Text as a flat triangle mesh in the plane z = 0. Decode turns each
 * string into code points; Perform then collects glyphs from the font matched to the style, fits
 * the line lengths, settles the justification shift and copies each glyph's points and triangles
 * to their place. Check takes the same style, font match and decoding but builds no mesh. Both
 * count with IsDrawn, so they agree on which text exceeds MaxGlyphs.
 */
#include "ModelAlgo_TextTessellator.hxx"

#include "ModelAlgo_Font.hxx"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace tevra {

using internal::ModelAlgo_FontLibrary;
using internal::ModelAlgo_Font;
using internal::ModelAlgo_Glyph;

namespace {

const X3DText_FontStyle& StyleOf(const X3DText_Text& theText)
{
  static const opencascade::handle<X3DText_FontStyle> THE_DEFAULT = new X3DText_FontStyle();
  return theText.FontStyle().IsNull() ? *THE_DEFAULT : *theText.FontStyle();
}

//! Spaces and control characters draw nothing and need no glyph.
bool IsDrawn(char32_t theCode)
{
  return theCode > 0x20 && theCode != 0x7F && theCode != 0xA0;
}

enum class Justify
{
  Begin,
  Middle,
  End,
  First
};

// Index 0 is the major value, 1 the minor. An unrecognized word gets the same fallback as a
// missing one, and the match is case sensitive: "middle" at index 0 gives Begin.
Justify JustifyOf(const std::vector<std::string>& theValues, std::size_t theIndex)
{
  // An empty or missing value is the default: BEGIN along the lines, FIRST across them.
  const std::string aValue = theIndex < theValues.size() ? theValues[theIndex] : std::string();
  if (aValue == "MIDDLE") {
    return Justify::Middle;
  }
  if (aValue == "END") {
    return Justify::End;
  }
  if (aValue == "FIRST") {
    return Justify::First;
  }
  if (aValue == "BEGIN") {
    return Justify::Begin;
  }
  return theIndex == 0 ? Justify::Begin : Justify::First;
}

//! A line ready to be placed: its characters and glyphs, its length as the font sets it
//! and the factor along the line that length and maxExtent ask for.
struct Line
{
  std::u32string Codes;
  std::vector<std::shared_ptr<const ModelAlgo_Glyph>> Glyphs;
  double Natural = 0.; //!< in sizes
  double Factor = 1.;
};

} // namespace

std::u32string ModelAlgo_TextTessellator::Decode(const std::string& theText)
{
  std::u32string aResult;
  aResult.reserve(theText.size());
  const auto* p = reinterpret_cast<const unsigned char*>(theText.data());
  const auto* anEnd = p + theText.size();
  while (p < anEnd) {
    const unsigned char c = *p;
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence. For
    // 0xC3 0xA9 the length is 2, the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    int aLength = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    char32_t aCode = aLength == 1 ? c : aLength == 2 ? (c & 0x1F) : aLength == 3 ? (c & 0x0F) : (c & 0x07);
    bool isValid = aLength > 0 && anEnd - p >= aLength;
    for (int i = 1; isValid && i < aLength; ++i) {
      isValid = (p[i] & 0xC0) == 0x80;
      aCode = (aCode << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters either.
    static const char32_t THE_LEAST[5] = {0, 0, 0x80, 0x800, 0x10000};
    isValid = isValid && aCode >= THE_LEAST[aLength] && aCode <= 0x10FFFF && (aCode < 0xD800 || aCode > 0xDFFF);
    if (!isValid) {
      // Only one byte is consumed, so the next byte is tried as a start of its own and decoding
      // picks up again right after the bad one.
      aCode = c;
      aLength = 1;
    }
    aResult.push_back(aCode);
    p += aLength;
  }
  return aResult;
}

ModelAlgo_TextTessellator::Problems ModelAlgo_TextTessellator::Check(const X3DText_Text& theText, float theTolerance)
{
  Problems aProblems;
  const X3DText_FontStyle& aStyle = StyleOf(theText);
  aProblems.IsBadSize = !(aStyle.Size() > 0.f) || !std::isfinite(aStyle.Size());
  const ModelAlgo_FontLibrary::Match aMatch = ModelAlgo_FontLibrary::Global().Find(aStyle.Family(), aStyle.Style());
  aProblems.MissingFamilies = aMatch.Missing;
  if (aMatch.Font != nullptr) {
    aProblems.Family = aMatch.Font->Family();
  }
  std::unordered_set<char32_t> aSeen;
  for (const std::string& aString : theText.Strings()) {
    for (const char32_t aCode : Decode(aString)) {
      if (!IsDrawn(aCode)) {
        continue;
      }
      ++aProblems.NbGlyphs;
      // The count above takes repeats, but each distinct character is tried on the font once;
      // without a font there is nothing to try.
      if (aMatch.Font == nullptr || !aSeen.insert(aCode).second) {
        continue;
      }
      if (!aMatch.Font->HasGlyph(aCode)) {
        aProblems.MissingGlyphs.push_back(aCode);
      } else if (aMatch.Font->Glyph(aCode, theTolerance) == nullptr) {
        aProblems.UnreadableGlyphs.push_back(aCode);
      }
    }
  }
  aProblems.IsTooLarge = aProblems.NbGlyphs > MaxGlyphs;
  return aProblems;
}

// Works in passes: count, collect glyphs, fit lengths, then place. Each early return gives the
// empty set, not null, before any point is added.
opencascade::handle<ModelData_IndexedTriangleSet> ModelAlgo_TextTessellator::Perform(const X3DText_Text& theText, float theTolerance,
                                                                                   bool theIsCached)
{
  opencascade::handle<ModelData_IndexedTriangleSet> aSet = new ModelData_IndexedTriangleSet();
  const X3DText_FontStyle& aStyle = StyleOf(theText);
  const double aSize = aStyle.Size();
  const double aSpacing = aStyle.Spacing();
  // The test for no strings also keeps aLines.size() - 1 below from wrapping around. Spacing has
  // only to be finite; zero or a negative value is laid out as given.
  if (!(aSize > 0.) || !std::isfinite(aSize) || !std::isfinite(aSpacing) || theText.Strings().empty()) {
    return aSet;
  }
  const std::shared_ptr<const ModelAlgo_Font> aFont = ModelAlgo_FontLibrary::Global().Find(aStyle.Family(), aStyle.Style()).Font;
  if (aFont == nullptr) {
    return aSet;
  }
  const bool isHorizontal = aStyle.Horizontal();
  // Lines with their glyphs; lengths in sizes.
  std::vector<Line> aLines(theText.Strings().size());
  std::size_t aNbGlyphs = 0;
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    Line& aLine = aLines[i];
    aLine.Codes = Decode(theText.Strings()[i]);
    // All lines are counted before the first glyph is made, so text over the limit costs no more
    // than its decoding.
    aNbGlyphs += static_cast<std::size_t>(std::count_if(aLine.Codes.begin(), aLine.Codes.end(), IsDrawn));
    if (aNbGlyphs > MaxGlyphs) {
      return aSet;
    }
  }
  std::size_t aNbPoints = 0;
  std::size_t aNbTriangles = 0;
  for (Line& aLine : aLines) {
    aLine.Glyphs.reserve(aLine.Codes.size());
    for (const char32_t aCode : aLine.Codes) {
      // A space is asked for too, since its advance moves the pen though IsDrawn leaves it out of
      // the count. A null glyph adds no length and leaves no gap.
      std::shared_ptr<const ModelAlgo_Glyph> aGlyph = aCode >= 0x20 ? aFont->Glyph(aCode, theTolerance, theIsCached) : nullptr;
      if (aGlyph != nullptr) {
        aLine.Natural += isHorizontal ? aGlyph->Advance : 1.;
        aNbPoints += aGlyph->Points.size();
        aNbTriangles += aGlyph->Triangles.size();
      }
      aLine.Glyphs.push_back(std::move(aGlyph));
    }
  }
  // length stretches or squeezes each line to its value, maxExtent then squeezes all of
  // them when the longest is longer (both in the file's units; 0 or less: not given).
  const X3DBase_MFFloat* aLengths = theText.Length().IsNull() ? nullptr : theText.Length().get();
  double aLongest = 0.;
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    Line& aLine = aLines[i];
    const double aLength = aLengths != nullptr && i < aLengths->Size() ? double((*aLengths)[i]) : 0.;
    if (aLength > 0. && std::isfinite(aLength) && aLine.Natural > 0.) {
      aLine.Factor = aLength / (aLine.Natural * aSize);
    }
    aLongest = std::max(aLongest, aLine.Natural * aLine.Factor * aSize);
  }
  const double aMaxExtent = theText.MaxExtent();
  if (aMaxExtent > 0. && std::isfinite(aMaxExtent) && aLongest > aMaxExtent) {
    for (Line& aLine : aLines) {
      // One ratio for all lines keeps their proportions: lines of 12 and 6 under a bound of 8
      // become 8 and 4.
      aLine.Factor *= aMaxExtent / aLongest;
    }
  }

  const Justify aMajor = JustifyOf(aStyle.Justify(), 0);
  const Justify aMinor = JustifyOf(aStyle.Justify(), 1);
  // Along a line the text runs in direction anAlong, lines follow each other in
  // direction anAcross: x and y for horizontal text, y and x for vertical.
  const double anAlong = isHorizontal ? (aStyle.LeftToRight() ? 1. : -1.) : (aStyle.TopToBottom() ? -1. : 1.);
  const double anAcross = isHorizontal ? (aStyle.TopToBottom() ? -1. : 1.) : (aStyle.LeftToRight() ? 1. : -1.);
  const double aStep = aSpacing * aSize * anAcross;
  // The band of a line across it, around the line's position: [aLow, aHigh].
  const double aHigh = isHorizontal ? aFont->Ascent() * aSize : 0.5 * aSize;
  const double aLow = isHorizontal ? -aFont->Descent() * aSize : -0.5 * aSize;
  const double aFirst = 0.;
  const double aLast = aStep * double(aLines.size() - 1);
  // The band edge met first going in direction anAcross, and the one met last.
  const auto anEntry = [&](double thePosition) { return thePosition + (anAcross > 0. ? aLow : aHigh); };
  const auto anExit = [&](double thePosition) { return thePosition + (anAcross > 0. ? aHigh : aLow); };
  double aShift = 0.;
  switch (aMinor) {
    case Justify::First:
      aShift = isHorizontal ? 0. : -anEntry(aFirst); // the baseline; vertical: the first column's edge
      break;
    case Justify::Begin:
      aShift = -anEntry(aFirst);
      break;
    case Justify::End:
      aShift = -anExit(aLast);
      break;
    case Justify::Middle:
      aShift = -0.5 * (anEntry(aFirst) + anExit(aLast));
      break;
  }

  aSet->Points().reserve(aNbPoints);
  aSet->TexCoords().reserve(aNbPoints);
  ModelData_IndexedTriangleSet::TriangleList& aTriangles = aSet->Triangles();
  aTriangles.reserve(aNbTriangles);
  double anOriginX = 0.;
  double anOriginY = 0.;
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    const Line& aLine = aLines[i];
    const double aLength = aLine.Natural * aLine.Factor * aSize;
    // The start is set back against the running direction: right to left, a line of length 4 with
    // END starts at x = 4 and ends at 0. First counts as Begin here.
    const double aStart = anAlong * (aMajor == Justify::Middle ? -0.5 * aLength : aMajor == Justify::End ? -aLength : 0.);
    const double aPosition = aStep * double(i) + aShift;
    if (i == 0) {
      anOriginX = isHorizontal ? aStart : aPosition;
      anOriginY = isHorizontal ? aPosition : aStart;
    }
    double aPen = 0.;
    for (const std::shared_ptr<const ModelAlgo_Glyph>& aGlyph : aLine.Glyphs) {
      if (aGlyph == nullptr) {
        continue;
      }
      const double anAdvance = (isHorizontal ? aGlyph->Advance : 1.) * aLine.Factor * aSize;
      // Where the glyph's origin goes and how its ems scale along x and y.
      double x0, y0, sx, sy;
      if (isHorizontal) {
        // x0 is the left edge of the glyph's cell in either direction, as glyphs are not mirrored;
        // right to left, the cell lies to the left of the pen.
        x0 = anAlong > 0. ? aStart + aPen : aStart - aPen - anAdvance;
        y0 = aPosition;
        sx = aLine.Factor * aSize;
        sy = aSize;
      } else {
        const double aBottom = anAlong < 0. ? aStart - aPen - anAdvance : aStart + aPen;
        x0 = aPosition - 0.5 * aGlyph->Advance * aSize;
        // The cell is anAdvance high; raising the baseline by the descent's share of it makes room
        // for descenders inside the cell.
        y0 = aBottom + aFont->Descent() * anAdvance;
        sx = aSize;
        sy = aLine.Factor * aSize;
      }
      aPen += anAdvance;
      // Taken before the glyph's points go in: its triangles number points from 0, so with 10
      // points already present index 2 becomes 12.
      const int32_t anOffset = static_cast<int32_t>(aSet->Points().size());
      for (const auto& aPoint : aGlyph->Points) {
        const double x = x0 + aPoint[0] * sx;
        const double y = y0 + aPoint[1] * sy;
        aSet->Points().emplace_back(x, y, 0.);
        aSet->TexCoords().emplace_back((x - anOriginX) / aSize, (y - anOriginY) / aSize);
      }
      for (const auto& aTriangle : aGlyph->Triangles) {
        aTriangles.push_back({aTriangle[0] + anOffset, aTriangle[1] + anOffset, aTriangle[2] + anOffset});
      }
    }
  }
  // Each point got one texture coordinate in the same order, so the point triangles index both
  // arrays.
  aSet->TexCoordIndices() = aTriangles;
  aSet->ShareIndicesWithPoints(ModelData_IndexedTriangleSet::Attribute_TexCoords);
  return aSet;
}

} // namespace tevra
