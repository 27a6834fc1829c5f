// Text as geometry, read through VRML_Reader: how VRML97's FontStyle sets lines (size,
// spacing, justification, directions, length, maxExtent), glyphs with holes, characters
// beyond ASCII, VRML 1.0 AsciiText, and what a missing font or glyph gives. Each case is
// a small file; lengths are read as millimetres, so the model holds the file's numbers.

#include <Base_Logger.hxx>
#include <ModelData_ElementVisitor.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Part.hxx>
#include <frontend/VRML_Reader.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace tevra;

namespace {

//! What a file's text became.
struct TextModel
{
  // Stays false when the read or the transfer fails; the other fields then keep their zeros and
  // mean nothing.
  bool IsRead = false;
  std::size_t Triangles = 0;
  // The box of the drawn glyphs, not of their advance widths. It stays at 0 when the text draws
  // nothing.
  double MinX = 0., MinY = 0., MaxX = 0., MaxY = 0.;
  double Area = 0.;           //!< of the triangles, signed (counter-clockwise counts)
  std::size_t MissingFont = 0; //!< warnings of these kinds
  std::size_t UnreadableGlyph = 0;
  // Filled in the same order as Area is summed, three points for each triangle.
  std::vector<std::array<ModelData_Point, 3>> Corners;

  double Width() const { return MaxX - MinX; }
  double Height() const { return MaxY - MinY; }
  //! Whether a triangle covers the point.
  bool Covers(double theX, double theY) const
  {
    // The cross product is positive when the point lies left of an edge, so a point inside a
    // counter-clockwise triangle has three values of at least 0. For (0,0), (1,0), (0,1) and the
    // point (0.2, 0.2) they are 0.2, 0.6 and 0.2. Points on an edge count as covered; a clockwise
    // triangle does not cover its inside.
    for (const auto& t : Corners) {
      const auto aSide = [&](const ModelData_Point& a, const ModelData_Point& b) {
        return (b.x - a.x) * (theY - a.y) - (b.y - a.y) * (theX - a.x);
      };
      if (aSide(t[0], t[1]) >= 0. && aSide(t[1], t[2]) >= 0. && aSide(t[2], t[0]) >= 0.) {
        return true;
      }
    }
    return false;
  }
};

TextModel ReadText(const std::string& theFile)
{
  const test::TempFolder aFolder("tevra_text");
  const std::string aPath = aFolder.Write("case.wrl", theFile);
  // Logging is silenced for the many small reads. The warnings are still counted in Diagnostics(),
  // which is where the two counts below come from.
  Base_ScopedLogCapture aQuiet(Base_LogLevel_Off);
  VRML_Reader aReader;
  aReader.Parameters().SetLengthUnit(Base_LengthUnit_Millimetre);
  ModelData_Model aModel;
  TextModel aResult;
  if (!aReader.ReadFile(Base_UTF16String(aPath)) || !aReader.Transfer(aModel)) {
    return aResult;
  }
  aResult.IsRead = true;
  aResult.MissingFont = aReader.Diagnostics().Count("missing font");
  aResult.UnreadableGlyph = aReader.Diagnostics().Count("unreadable glyph");
  const ModelData_ModelStatistics s = ModelData_ModelStatistics::Compute(aModel);
  aResult.Triangles = s.Triangles;
  // Text made of blanks only has no box, and BoxMin and BoxMax are then not read.
  if (s.HasBox) {
    aResult.MinX = s.BoxMin.x;
    aResult.MinY = s.BoxMin.y;
    aResult.MaxX = s.BoxMax.x;
    aResult.MaxY = s.BoxMax.y;
  }
  struct Corners : ModelData_ElementVisitor
  {
    TextModel* Result;
    void Visit(const opencascade::handle<ModelData_Part>& thePart) override
    {
      for (const auto& aRepresentation : thePart->Representations()) {
        for (const auto& aShape : aRepresentation->Shapes()) {
          const auto aSet = opencascade::handle<ModelData_IndexedTriangleSet>::DownCast(aShape);
          // The handle is tested before the triangle count, so a shape that is not a triangle set
          // is passed over.
          for (std::size_t t = 0; aSet && t < aSet->NbTriangles(); ++t) {
            // Corners are taken as the triangle set holds them; no placement of an instance is
            // applied here.
            const ModelData_Point &a = aSet->Corner(t, 0), &b = aSet->Corner(t, 1), &c = aSet->Corner(t, 2);
            // Half the cross product of two edges: (0,0), (1,0), (0,1) gives +0.5, and the same
            // points in clockwise order give -0.5.
            Result->Area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
            Result->Corners.push_back({a, b, c});
          }
        }
      }
    }
  } aCorners;
  // The pointer has no initial value, so it must be set before Accept calls Visit.
  aCorners.Result = &aResult;
  aModel.Accept(aCorners);
  return aResult;
}

std::string V2(const std::string& theText)
{
  // The argument is the body of the Text node, so a case can give strings, length or maxExtent in
  // the file's own syntax.
  return "#VRML V2.0 utf8\nShape { geometry Text { " + theText + " } }\n";
}

//! theStrings set by a FontStyle with theStyle.
std::string Styled(const std::string& theStrings, const std::string& theStyle)
{
  return V2("string " + theStrings + " fontStyle FontStyle { " + theStyle + " }");
}

// For values that should come out the same. Cases that compare scaled or stretched glyphs use the
// wider 1e-4.
const double THE_EPS = 1e-6;

// The file text is complete, header included, and Name also appears in the trace of a failing
// check.
struct Case
{
  std::string Name;
  std::string File;
  //! Checks the model against the reference: "HH" in the default style.
  std::function<void(const TextModel& theModel, const TextModel& theReference)> Check;
};

} // namespace

TEST(Text, LayoutFollowsTheFontStyle)
{
  // The reference for the cases below: one line at size 1. Its triangle count and box let them
  // compare ratios instead of fixed numbers that would depend on the font.
  const TextModel H = ReadText(V2("string \"HH\""));
  ASSERT_TRUE(H.IsRead);
  ASSERT_GT(H.Triangles, 0u);
  // H stands on the baseline and starts near the pen, which starts at x = 0.
  EXPECT_NEAR(H.MinY, 0., THE_EPS);
  // The small gap between x = 0 and the first stroke is the side bearing of the letter, kept below
  // as aBearing.
  EXPECT_GE(H.MinX, 0.);
  EXPECT_LT(H.MinX, 0.1);
  EXPECT_GT(H.MaxY, 0.5);
  EXPECT_LT(H.MaxY, 1.);
  const double aBearing = H.MinX;

  const std::vector<Case> aCases = {
    {"size scales everything", Styled("\"HH\"", "size 3"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_EQ(m.Triangles, r.Triangles);
       // Width() leaves out the gap at the left, so it scales with the size by itself.
       EXPECT_NEAR(m.Width(), 3. * r.Width(), 1e-4);
       EXPECT_NEAR(m.MaxY, 3. * r.MaxY, 1e-4);
     }},
    {"lines follow down by spacing times size", Styled("[ \"HH\" \"HH\" \"HH\" ]", "spacing 2 size 0.5"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_EQ(m.Triangles, 3 * r.Triangles);
       // Lines are 2 * 0.5 = 1 apart, so the baselines are at 0, -1 and -2. H has nothing below
       // its baseline, which makes MinY the third baseline.
       EXPECT_NEAR(m.MinY, -2. * 2. * 0.5, 1e-4); // the third baseline
       EXPECT_NEAR(m.MaxY, 0.5 * r.MaxY, 1e-4);
     }},
    {"topToBottom FALSE stacks the lines upwards", Styled("[ \"HH\" \"HH\" ]", "topToBottom FALSE"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_NEAR(m.MinY, 0., 1e-4);
       // The first line stays at y = 0 and the second has its baseline at 1, so the top is 1 plus
       // the height of an H.
       EXPECT_NEAR(m.MaxY, 1. + r.MaxY, 1e-4);
     }},
    {"justify FIRST is BEGIN", Styled("\"HH\"", "justify \"FIRST\""),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_NEAR(m.MinX, r.MinX, THE_EPS);
       EXPECT_NEAR(m.MaxX, r.MaxX, THE_EPS);
     }},
    {"justify MIDDLE centres each line", Styled("[ \"HH\" \"HHHH\" ]", "justify \"MIDDLE\""),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_NEAR(m.MinX + m.MaxX, 0., 0.05);
       // With an advance a and a bearing b on both sides, HH is 2a - 2b wide and HHHH 4a - 2b,
       // which is twice the first plus 2b. For a = 0.7 and b = 0.05 that is 1.3 and 2.7.
       EXPECT_NEAR(m.Width(), 2. * r.Width() + 2. * r.MinX, 0.05);
     }},
    {"justify END ends each line at x = 0", Styled("[ \"HH\" \"HHHH\" ]", "justify \"END\""),
     [aBearing](const TextModel& m, const TextModel&) {
       // The advance ends at 0, and the ink stops short of it by the bearing on the right, so a
       // range is checked instead of an exact value.
       EXPECT_LE(m.MaxX, 0.);
       EXPECT_GT(m.MaxX, -2. * aBearing - 0.05);
     }},
    {"leftToRight FALSE runs leftwards from x = 0", Styled("\"HH\"", "leftToRight FALSE"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_LE(m.MaxX, 0.);
       EXPECT_NEAR(m.Width(), r.Width(), 1e-4);
       EXPECT_EQ(m.Triangles, r.Triangles);
     }},
    {"minor BEGIN puts the first line's top at y = 0", Styled("\"HH\"", "justify [ \"BEGIN\" \"BEGIN\" ]"),
     [](const TextModel& m, const TextModel& r) {
       // Only a bound, because the top of a line may lie higher than the top of a capital letter.
       EXPECT_LE(m.MaxY, 0.);
       EXPECT_NEAR(m.Height(), r.Height(), 1e-4);
     }},
    {"minor END puts the last line's bottom at y = 0", Styled("[ \"HH\" \"HH\" ]", "justify [ \"BEGIN\" \"END\" ]"),
     [](const TextModel& m, const TextModel&) {
       EXPECT_GT(m.MinY, 0.); // the descent lies below the baseline
       EXPECT_LT(m.MinY, 0.5);
     }},
    {"minor MIDDLE centres the block", Styled("[ \"HH\" \"HH\" \"HH\" ]", "justify [ \"BEGIN\" \"MIDDLE\" ]"),
     [](const TextModel& m, const TextModel&) {
       // Three lines one unit apart span 2 plus the height of an H, so about half of it lies on
       // each side. The sum of the limits need not be 0: the space for descenders is empty under
       // an H.
       EXPECT_LT(m.MinY, -0.9);
       EXPECT_GT(m.MaxY, 0.9);
       EXPECT_LT(std::abs(m.MinY + m.MaxY), 0.5);
     }},
    {"vertical text runs down a column right of x = 0", Styled("\"HHH\"", "horizontal FALSE"),
     [](const TextModel& m, const TextModel& r) {
       // Three letters against two: with t triangles for one H both sides are 6t. Multiplying
       // crosswise avoids a division.
       EXPECT_EQ(2 * m.Triangles, 3 * r.Triangles);
       EXPECT_LE(m.MaxY, 0.);
       // Each letter takes one unit of the column, so the third lies between -2 and -3.
       EXPECT_GT(m.MinY, -3.);
       EXPECT_LT(m.MinY, -2.);
       EXPECT_GT(m.MinX, 0.);
       EXPECT_LT(m.MaxX, 1.);
     }},
    {"vertical columns follow right by spacing", Styled("[ \"H\" \"H\" ]", "horizontal FALSE spacing 3"),
     [](const TextModel& m, const TextModel&) {
       // The second column starts 3 to the right of the first and is less than 1 wide.
       EXPECT_GT(m.MaxX, 3.);
       EXPECT_LT(m.MaxX, 4.);
       EXPECT_GT(m.MinX, 0.);
     }},
    {"vertical leftToRight FALSE puts columns left", Styled("[ \"H\" \"H\" ]", "horizontal FALSE leftToRight FALSE"),
     [](const TextModel& m, const TextModel&) {
       EXPECT_LT(m.MaxX, 0.);
       // Two columns of width 1 fill the range from 0 down to -2.
       EXPECT_GT(m.MinX, -2.);
     }},
    {"vertical topToBottom FALSE runs up", Styled("\"HH\"", "horizontal FALSE topToBottom FALSE"),
     [](const TextModel& m, const TextModel&) {
       EXPECT_GE(m.MinY, 0.);
       EXPECT_LT(m.MaxY, 2.);
     }},
    {"length stretches a line", V2("string \"HH\" length 4"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_EQ(m.Triangles, r.Triangles);
       // The length covers the bearings too, and these are stretched along with the letters; hence
       // the wide tolerance.
       EXPECT_NEAR(m.MaxX, 4., 0.3);
       EXPECT_GT(m.Width(), 3.);
       // Stretching acts along the line only, so the height must stay as it was.
       EXPECT_NEAR(m.Height(), r.Height(), 1e-4);
     }},
    {"length squeezes a line, 0 leaves one as it is", V2("string [ \"HHHH\" \"HH\" ] length [ 0.5 0 ]"),
     [](const TextModel& m, const TextModel& r) {
       // HHHH is pressed into 0.5 and is then shorter than the natural HH, so the box ends where
       // the reference ends.
       EXPECT_NEAR(m.MaxX, r.MaxX, 1e-4); // the second line, natural and longer
     }},
    {"maxExtent squeezes all lines when the longest is longer", V2("string [ \"HHHH\" \"HH\" ] maxExtent 1"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_LE(m.MaxX, 1. + THE_EPS);
       EXPECT_GT(m.MaxX, 0.9);
       // The squeeze is horizontal: the second line is still one unit below the first.
       EXPECT_NEAR(m.Height(), 1. + r.Height(), 1e-4);
     }},
    {"maxExtent longer than the longest line changes nothing", V2("string \"HH\" maxExtent 100"),
     [](const TextModel& m, const TextModel& r) { EXPECT_NEAR(m.MaxX, r.MaxX, THE_EPS); }},
    {"maxExtent 0 bounds nothing", V2("string \"HH\" maxExtent 0"),
     [](const TextModel& m, const TextModel& r) { EXPECT_NEAR(m.MaxX, r.MaxX, THE_EPS); }},
    {"BOLD is wider", Styled("\"HH\"", "style \"BOLD\""),
     [](const TextModel& m, const TextModel& r) { EXPECT_GT(m.Width(), r.Width()); }},
    {"a missing family falls back to serif with a warning", Styled("\"HH\"", "family \"NoSuchFamily\""),
     [](const TextModel& m, const TextModel& r) {
       // The reference uses the default family, which is serif in VRML97, so after the fallback
       // the same glyphs must result.
       EXPECT_EQ(m.MissingFont, 1u);
       EXPECT_EQ(m.Triangles, r.Triangles);
       EXPECT_NEAR(m.MaxX, r.MaxX, THE_EPS);
     }},
    {"the first installed family of the list is used, without a warning", Styled("\"HH\"", "family [ \"NoSuchFamily\" \"SANS\" ]"),
     [](const TextModel& m, const TextModel& r) {
       EXPECT_EQ(m.MissingFont, 0u);
       // A sans serif H has a simpler outline, so a different triangle count shows that the other
       // font was really used.
       EXPECT_NE(m.Triangles, r.Triangles);
     }},
    {"empty strings and spaces draw nothing", V2("string [ \"\" \"   \" ]"),
     [](const TextModel& m, const TextModel&) {
       EXPECT_EQ(m.Triangles, 0u);
       // A space has a glyph without an outline; drawing nothing must not be taken for a glyph
       // that cannot be read.
       EXPECT_EQ(m.UnreadableGlyph, 0u);
     }},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const TextModel aModel = ReadText(aCase.File);
    ASSERT_TRUE(aModel.IsRead);
    EXPECT_EQ(aModel.UnreadableGlyph, 0u);
    // The one case that expects a font warning is recognised by the words "falls back" in its
    // name, so renaming it changes what is checked here.
    if (aCase.Name.find("falls back") == std::string::npos) {
      EXPECT_EQ(aModel.MissingFont, 0u);
    }
    aCase.Check(aModel, H);
    // Every triangle faces the viewer.
    EXPECT_GT(aModel.Area, -THE_EPS);
  }
}

TEST(Text, GlyphsKeepTheirHoles)
{
  for (const char* aLetter : {"O", "B", "o", "8"}) {
    SCOPED_TRACE(aLetter);
    const TextModel m = ReadText(V2(std::string("string \"") + aLetter + "\""));
    ASSERT_GT(m.Triangles, 0u);
    // The vertical middle line of the letter, which runs through its counters.
    const double x = 0.5 * (m.MinX + m.MaxX);
    // The counters (one, or one in each half) are not filled.
    const bool isTwo = std::string(aLetter) == "B" || std::string(aLetter) == "8";
    // Fractions of the height measured from the bottom: 0.27 and 0.73 hit the lower and the upper
    // counter, 0.5 the single one.
    for (const double aFraction : isTwo ? std::vector<double>{0.27, 0.73} : std::vector<double>{0.5}) {
      EXPECT_FALSE(m.Covers(x, m.MinY + aFraction * m.Height())) << aFraction;
    }
    // ... while the strokes around them are: going right from the left edge through the
    // first counter meets ink first.
    bool isInk = false;
    // Steps of one hundredth of the width from the left edge to 49 percent, short of the middle
    // line where the counter was found empty.
    for (int i = 0; i < 50 && !isInk; ++i) {
      isInk = m.Covers(m.MinX + m.Width() * i / 100., m.MinY + (isTwo ? 0.27 : 0.5) * m.Height());
    }
    EXPECT_TRUE(isInk);
    // A second check on the holes: a filled ellipse covers about 78 percent of its box, so a
    // letter whose counter was filled could exceed the limit.
    EXPECT_LT(m.Area, 0.75 * m.Width() * m.Height());
  }
}

TEST(Text, CharactersBeyondAsciiAreDrawnFromUtf8)
{
  const TextModel e = ReadText(V2("string \"e\""));
  const TextModel anAccented = ReadText(V2("string \"\xC3\xA9\"")); // U+00E9
  ASSERT_GT(e.Triangles, 0u);
  // The accent is an extra outline above the letter, so both the triangle count and the top must
  // grow.
  EXPECT_GT(anAccented.Triangles, e.Triangles);
  EXPECT_GT(anAccented.MaxY, e.MaxY + 0.1);
  EXPECT_EQ(anAccented.UnreadableGlyph, 0u);
  const TextModel aGreek = ReadText(V2("string \"\xCE\xA9\xD0\x96\"")); // U+03A9 U+0416
  EXPECT_GT(aGreek.Triangles, 0u);
  EXPECT_EQ(aGreek.UnreadableGlyph, 0u);
  // A Latin-1 byte under a utf8 header stands for its Latin-1 character.
  const TextModel aLatin1 = ReadText(V2("string \"\xE9\""));
  // The byte E9 alone is not valid UTF-8. Taken as U+00E9 it must give the same glyph as the
  // two-byte form above.
  EXPECT_EQ(aLatin1.Triangles, anAccented.Triangles);
  // A character the font has no glyph for is a warning and left out; the rest is drawn.
  const TextModel aMissing = ReadText(V2("string \"e\xF0\x9F\x82\xA1\"")); // U+1F0A1, no glyph in the default font
  EXPECT_EQ(aMissing.UnreadableGlyph, 1u);
  // Equal counts show that nothing is drawn in place of the missing character, such as an empty
  // box.
  EXPECT_EQ(aMissing.Triangles, e.Triangles);
}

TEST(Text, AsciiTextOfVersion1)
{
  // The body goes inside one Separator, so a FontStyle in it applies to the AsciiText after it.
  const auto V1 = [](const std::string& theBody) { return ReadText("#VRML V1.0 ascii\nSeparator { " + theBody + " }\n"); };
  const TextModel aPlain = V1("FontStyle { size 1 } AsciiText { string \"HH\" }");
  const TextModel H = ReadText(V2("string \"HH\""));
  ASSERT_GT(aPlain.Triangles, 0u);
  // At size 1 the VRML 1.0 node must lay out the same glyphs as the VRML97 Text node.
  EXPECT_EQ(aPlain.Triangles, H.Triangles);
  EXPECT_NEAR(aPlain.MaxX, H.MaxX, THE_EPS);
  // VRML 1.0's default size is 10; spacing and RIGHT justification.
  const TextModel aRight = V1("AsciiText { string [ \"HH\" \"HH\" ] spacing 2 justification RIGHT }");
  EXPECT_LE(aRight.MaxX, 0.);
  // The second baseline lies one line down: spacing 2 times size 10 gives -20.
  EXPECT_NEAR(aRight.MinY, -20., 1e-3);
  EXPECT_NEAR(aRight.MaxY, 10. * H.MaxY, 1e-3);
  // width sets the line's length; the style in force sets the font.
  const TextModel aWide = V1("FontStyle { size 1 family SANS style BOLD } AsciiText { string \"HH\" width 5 }");
  // The target is 5 for the whole line, while the ink ends a little earlier because of the
  // stretched bearing on the right.
  EXPECT_NEAR(aWide.MaxX, 5., 0.5);
  EXPECT_GT(aWide.Width(), 4.);
  // A Separator keeps its font style to itself.
  const TextModel aScoped = V1("Separator { FontStyle { size 5 } } FontStyle { size 1 } AsciiText { string \"HH\" }");
  EXPECT_NEAR(aScoped.MaxX, H.MaxX, THE_EPS);
}

TEST(Text, StyleSharedByUseAndTextInsideBillboard)
{
  const TextModel aShared = ReadText("#VRML V2.0 utf8\n"
                                     "Shape { geometry Text { string \"HH\" fontStyle DEF S FontStyle { size 2 } } }\n"
                                     "Transform { translation 0 -5 0 children Shape { geometry Text { string \"HH\" fontStyle USE S\n} } }\n");
  const TextModel H = ReadText(V2("string \"HH\""));
  EXPECT_EQ(aShared.Triangles, 2 * H.Triangles);
  // Size 2 reaches the second text through USE as well. The translation is in y only, so both end
  // at the same x.
  EXPECT_NEAR(aShared.MaxX, 2. * H.MaxX, 1e-4);
  // The baseline of the moved text; the first text stands at y = 0 and does not reach below it.
  EXPECT_NEAR(aShared.MinY, -5., 1e-4);
  // A text whose style is a USE is checked with that style: both texts warn.
  const TextModel aMissing = ReadText("#VRML V2.0 utf8\n"
                                      "Shape { geometry Text { string \"a\" fontStyle DEF S FontStyle { family \"NoSuchFamily\" } } }\n"
                                      "Shape { geometry Text { string \"b\" fontStyle USE S\n} }\n");
  // The count follows the texts, not the style node, which exists only once.
  EXPECT_EQ(aMissing.MissingFont, 2u);
  const TextModel aBillboard = ReadText("#VRML V2.0 utf8\nBillboard { children Shape { geometry Text { string \"HH\" } } }\n");
  // The Billboard passes its child on unchanged: the text is neither dropped nor drawn twice.
  EXPECT_EQ(aBillboard.Triangles, H.Triangles);
}
