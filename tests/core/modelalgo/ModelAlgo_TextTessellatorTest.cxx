// The glyphs the fonts keep are shared by the threads of a transfer: texts laid out on
// many threads at once, each glyph made by whichever thread meets it first, give the
// triangles that one thread gives with every glyph made anew.

#include <ModelAlgo_TextTessellator.hxx>

#include <gtest/gtest.h>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <limits>
#include <string>
#include <vector>

using namespace tevra;

namespace {

std::vector<double> Flat(const ModelData_IndexedTriangleSet& theSet)
{
  std::vector<double> aValues;
  for (const auto& aTriangle : theSet.Triangles()) {
    for (const int32_t aCorner : aTriangle) {
      aValues.push_back(theSet.Points()[aCorner].x);
      aValues.push_back(theSet.Points()[aCorner].y);
    }
  }
  return aValues;
}

} // namespace

TEST(TextTessellator, GlyphsMadeOnManyThreadsAreThoseOfOne)
{
  std::vector<opencascade::handle<X3DText_Text>> aTexts;
  for (int i = 0; i < 400; ++i) {
    opencascade::handle<X3DText_Text> aText = new X3DText_Text();
    std::string aString;
    for (int j = 0; j < 12; ++j) {
      aString += static_cast<char>('!' + (i * 7 + j * 13) % 90);
    }
    aText->Strings() = {aString, "\xC3\xA9\xCE\xA9"};
    aText->FontStyle() = new X3DText_FontStyle();
    aText->FontStyle()->Family() = {i % 2 == 0 ? "SANS" : "TYPEWRITER"};
    aTexts.push_back(aText);
  }
  // A tolerance no other test uses: no glyph of it is kept yet.
  const float aTolerance = 0.000731f;
  std::vector<std::vector<double>> anAlone(aTexts.size());
  for (std::size_t i = 0; i < aTexts.size(); ++i) {
    anAlone[i] = Flat(*ModelAlgo_TextTessellator::Perform(*aTexts[i], aTolerance, false));
    ASSERT_FALSE(anAlone[i].empty());
  }
  std::vector<std::vector<double>> aTogether(aTexts.size());
  tbb::task_arena(8).execute([&] {
    tbb::parallel_for(std::size_t(0), aTexts.size(), [&](std::size_t i) {
      aTogether[i] = Flat(*ModelAlgo_TextTessellator::Perform(*aTexts[i], aTolerance));
    });
  });
  for (std::size_t i = 0; i < aTexts.size(); ++i) {
    EXPECT_EQ(aTogether[i], anAlone[i]) << i;
  }
}

TEST(TextTessellator, FinerToleranceGivesMoreTrianglesAndBadValuesNone)
{
  opencascade::handle<X3DText_Text> aText = new X3DText_Text();
  aText->Strings() = {"Osc"};
  const std::size_t aCoarse = ModelAlgo_TextTessellator::Perform(*aText, 0.01f)->NbTriangles();
  const std::size_t aFine = ModelAlgo_TextTessellator::Perform(*aText, 0.0001f)->NbTriangles();
  EXPECT_GT(aCoarse, 0u);
  EXPECT_GT(aFine, 2 * aCoarse);
  // A tolerance of 0 or less, a size that is no size: nothing, and no endless flattening.
  EXPECT_EQ(ModelAlgo_TextTessellator::Perform(*aText, 0.f)->NbTriangles(), 0u);
  aText->FontStyle() = new X3DText_FontStyle();
  for (const float aSize : {0.f, -1.f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    aText->FontStyle()->Size() = aSize;
    EXPECT_EQ(ModelAlgo_TextTessellator::Perform(*aText, 0.001f)->NbTriangles(), 0u) << aSize;
    EXPECT_TRUE(ModelAlgo_TextTessellator::Check(*aText, 0.001f).IsBadSize);
  }
}
