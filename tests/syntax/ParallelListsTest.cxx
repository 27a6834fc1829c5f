// Long number lists are read on several cores, in chunks cut between their values: a cut
// never splits or drops a value, and a list holding anything the one-thread loop treats
// otherwise gives that loop's values, warnings and end all the same.

#include <syntax/rules.hxx>

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace tevra;
using namespace tevra::internal;

namespace {

//! The sizes of the parallel list reader for the time of a test: small, so that a list
//! of a few hundred bytes runs over many chunks.
class SmallChunks
{
public:
  SmallChunks(std::size_t theList, std::size_t theChunk)
  {
    VRMLRM_ParallelSizes& aSizes = VRMLRM_ParallelSizes::Active();
    myList = aSizes.List.exchange(theList);
    myChunk = aSizes.ListChunk.exchange(theChunk);
  }
  ~SmallChunks()
  {
    VRMLRM_ParallelSizes& aSizes = VRMLRM_ParallelSizes::Active();
    aSizes.List = myList;
    aSizes.ListChunk = myChunk;
  }

private:
  std::size_t myList;
  std::size_t myChunk;
};

//! What a list read gives: its values as bytes (so NaN compares too), the tokens it
//! reported and the text left.
class Outcome : public VRMLRM_ListReport
{
public:
  void Unread(const VRMLBase_View& theToken) override { myReports += "unread " + std::string(theToken.data(), theToken.size()) + ";"; }
  void TakenAsInteger(const VRMLBase_View& theToken) override
  {
    myReports += "integer " + std::string(theToken.data(), theToken.size()) + ";";
  }

  template <typename Array>
  static Outcome Of(const std::string& theText, int theThreads)
  {
    Outcome anOutcome;
    tbb::task_arena(theThreads).execute([&] {
      Array anArray;
      VRMLBase_View aText(theText.data(), theText.size());
      VRMLRM_ParserHelper::Parse(aText, anArray, &anOutcome);
      const auto& aValues = anArray.Values();
      anOutcome.myValues.assign(reinterpret_cast<const char*>(aValues.data()),
                                reinterpret_cast<const char*>(aValues.data() + aValues.size()));
      anOutcome.myCount = aValues.size();
      anOutcome.myRest = std::string(aText.data(), aText.size());
    });
    return anOutcome;
  }

  bool operator==(const Outcome& theOther) const
  {
    return myValues == theOther.myValues && myReports == theOther.myReports && myRest == theOther.myRest;
  }

  std::size_t myCount = 0;
  std::string myValues;
  std::string myReports;
  std::string myRest;
};

//! A bracketed list of theCount items ("<i>.5" reals or "<i>" integers), four to a line,
//! with theOdd put in front of item theAt.
std::string List(const std::string& theField, int theCount, bool theIsInteger, int theAt, const std::string& theOdd)
{
  std::string aText = theField + " [ ";
  for (int i = 0; i < theCount; ++i) {
    if (i == theAt) {
      aText += theOdd;
    }
    aText += std::to_string(i % 1000) + (theIsInteger ? "" : ".5");
    aText += i % 4 == 3 ? ",\n" : " ";
  }
  return aText + "] tail";
}

template <typename Array>
void CheckLists(bool theIsInteger)
{
  // What is put in the list: nothing; comments (one holding the closing bracket); values
  // the loop reports or splits differently; a quote; a bracket that ends the list early.
  const char* const THE_ODDS[] = {"", "# a comment ]\n", "#\n", "x ", "2.5 ", "1e ", "1-2 ", "0x1F ", "\"s\" ", "nan ", "[ ", "}\n", ", , "};
  const SmallChunks aSmall(64, 24);
  for (const int aCount : {10, 15, 16, 17, 40, 41, 120, 300}) {
    for (const char* anOdd : THE_ODDS) {
      for (int anAt = 0; anAt < aCount; anAt += (aCount > 60 ? 7 : 1)) {
        const std::string aText = List("point", aCount, theIsInteger, anAt, anOdd);
        const Outcome aOne = Outcome::Of<Array>(aText, 1);
        const Outcome aMany = Outcome::Of<Array>(aText, 4);
        ASSERT_TRUE(aMany == aOne) << "items " << aCount << ", \"" << anOdd << "\" at " << anAt << ":\n" << aText << "\none: " << aOne.myCount
                                   << " values, rest \"" << aOne.myRest.substr(0, 20) << "\", " << aOne.myReports << "\nfour: " << aMany.myCount
                                   << " values, rest \"" << aMany.myRest.substr(0, 20) << "\", " << aMany.myReports;
      }
    }
  }
}

TEST(VRML2ParallelLists, ChunkEdgesNeitherSplitNorDropValues)
{
  CheckLists<X3DBase_MFInt32>(true);
  CheckLists<X3DBase_MFFloat>(false);
  CheckLists<X3DBase_MFVec2f>(false);
  CheckLists<X3DBase_MFVec3f>(false);
  CheckLists<X3DBase_MFVec3d>(false);
  CheckLists<X3DBase_MFColor>(false);
}

TEST(VRML2ParallelLists, LongListsReadInPlace)
{
  // At the real sizes: a list of a few MB with comment lines now and then, and one
  // without a line break at all.
  std::string aLines = "[\n";
  std::string aFlat = "[ ";
  for (int i = 0; i < 300000; ++i) {
    aLines += std::to_string(i) + ".25 -" + std::to_string(i % 77) + " 1e-" + std::to_string(i % 9) + (i % 50 == 49 ? ",\n# row\n" : ", ");
    aFlat += std::to_string(i) + " ";
  }
  aLines += "]";
  aFlat += "]";
  const Outcome aOne = Outcome::Of<X3DBase_MFVec3d>(aLines, 1);
  const Outcome aMany = Outcome::Of<X3DBase_MFVec3d>(aLines, 4);
  EXPECT_EQ(aOne.myCount, 300000u);
  EXPECT_TRUE(aMany == aOne);
  const Outcome aFlatOne = Outcome::Of<X3DBase_MFInt32>(aFlat, 1);
  const Outcome aFlatMany = Outcome::Of<X3DBase_MFInt32>(aFlat, 4);
  EXPECT_EQ(aFlatOne.myCount, 300000u);
  EXPECT_TRUE(aFlatMany == aFlatOne);
}

} // namespace
