// Hostile VRML 2.0 files through read -> Transfer (-> write -> read back), each in a
// child process with a guard against hangs and a bound on its memory. Every file ends
// with a result or a clean refusal; none crashes, hangs, leaks or eats the machine.

#include "HostileRun.hxx"

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const char THE_HEADER[] = "#VRML V2.0 utf8\n";
const char THE_INVALID[] = "Invalid source";

// Hang guard only: several times what the slowest case takes under the sanitizers.
const unsigned THE_HANG_SECONDS = 120;

std::string Repeat(const std::string& theText, size_t theCount)
{
  std::string aResult;
  aResult.reserve(theText.size() * theCount);
  for (size_t anIndex = 0; anIndex < theCount; ++anIndex) {
    aResult += theText;
  }
  return aResult;
}

std::string Fixture(const char* theName)
{
  return tevra::test::ReadText(std::string(TEVRA_FIXTURES_DIR) + "/hostile/" + theName);
}

//! What a case must give.
enum class Expect
{
  Refused,  //!< ReadFile false, logging "Failed to decode file <path> due to: <Message>" ("" = no header)
  Accepted, //!< read and transferred; the counts lie within the bounds
  Either    //!< one of the two, whichever the cut leaves
};

struct HostileCase
{
  std::string Name;
  std::function<std::string()> Text; //!< the whole file, header included
  Expect Outcome;
  std::string Message;               //!< for Refused and Either
  long MinTriangles = 0;
  long MaxTriangles = 0;
  long MaxSegments = 0;
  long MaxParts = 0;
  bool IsWritten = false;            //!< also write the model and read it back
  bool IsCounted = true;             //!< count the model and check the bounds
  long MaxMemoryMB = 256;
  unsigned HangSeconds = 0;          //!< a tighter hang guard than THE_HANG_SECONDS (0: none)
};

HostileCase Refused(std::string theName, std::function<std::string()> theText, std::string theMessage = THE_INVALID)
{
  HostileCase aCase;
  aCase.Name = std::move(theName);
  aCase.Text = std::move(theText);
  aCase.Outcome = Expect::Refused;
  aCase.Message = std::move(theMessage);
  return aCase;
}

HostileCase Accepted(std::string theName, std::function<std::string()> theText,
                     long theMinTriangles, long theMaxTriangles, long theMaxParts, bool theIsWritten = true)
{
  HostileCase aCase;
  aCase.Name = std::move(theName);
  aCase.Text = std::move(theText);
  aCase.Outcome = Expect::Accepted;
  aCase.MinTriangles = theMinTriangles;
  aCase.MaxTriangles = theMaxTriangles;
  aCase.MaxParts = theMaxParts;
  aCase.IsWritten = theIsWritten;
  return aCase;
}

class HostileTest : public testing::Test
{
protected:
  std::string Write(const std::string& theName, const std::string& theText) const { return myFolder.Write(theName + ".wrl", theText); }

  //! Runs every case and checks it against its expectation. Every case finds the image
  //! "image.png" beside it.
  void Check(const std::vector<HostileCase>& theCases)
  {
    myFolder.Write("image.png", "\x89PNG\r\n");
    for (const HostileCase& aCase : theCases) {
      SCOPED_TRACE(aCase.Name);
      const std::string aPath = Write(aCase.Name, aCase.Text());
      const hostile::RunResult aResult =
        hostile::Run(aPath, aCase.IsWritten, aCase.IsCounted, aCase.HangSeconds != 0 ? aCase.HangSeconds : THE_HANG_SECONDS);
      ASSERT_EQ(aResult.Failure, "");
      EXPECT_LE(aResult.MemoryMB, aCase.MaxMemoryMB * MemoryFactor());

      const bool isRefusal = aCase.Outcome == Expect::Refused
                             || (aCase.Outcome == Expect::Either && !aResult.IsRead);
      if (isRefusal) {
        EXPECT_FALSE(aResult.IsRead);
        CheckMessage(aResult.Message, aPath, aCase.Message);
        continue;
      }
      ASSERT_TRUE(aResult.IsRead) << aResult.Message;
      ASSERT_TRUE(aResult.IsTransferred);
      if (aCase.IsCounted) {
        EXPECT_GE(aResult.Triangles, aCase.MinTriangles);
        EXPECT_LE(aResult.Triangles, aCase.MaxTriangles);
        EXPECT_LE(aResult.Segments, aCase.MaxSegments);
        EXPECT_LE(aResult.Parts, aCase.MaxParts);
      }
      if (aCase.IsWritten) {
        EXPECT_TRUE(aResult.IsWritten);
        EXPECT_TRUE(aResult.IsReadBack);
        // Points at infinity or NaN have no text form to come back from.
        if (aCase.IsCounted && aResult.IsFinite) {
          EXPECT_EQ(aResult.BackTriangles, aResult.Triangles);
        }
        // The texture copies beside the written file are found again.
        EXPECT_EQ(aResult.BackTextures, aResult.Textures);
      }
    }
  }

  //! theFile cut at every tenth of its length: each piece is read as far as it goes or
  //! refused cleanly, never gives more than the whole file, and what it gives is written
  //! and read back.
  void CheckCuts(const std::string& theFile, const std::string& thePrefix)
  {
    const std::string aText = tevra::test::ReadText(theFile);
    const hostile::RunResult aWhole = hostile::Run(theFile, false, true, THE_HANG_SECONDS);
    ASSERT_TRUE(aWhole.IsTransferred) << aWhole.Failure << aWhole.Message;
    std::vector<HostileCase> aCases;
    for (int aTenth = 1; aTenth < 10; ++aTenth) {
      HostileCase aCase;
      aCase.Name = thePrefix + std::to_string(aTenth);
      aCase.Text = [aText, aTenth] { return aText.substr(0, aText.size() * aTenth / 10); };
      aCase.Outcome = Expect::Either;
      aCase.Message = THE_INVALID;
      aCase.MaxTriangles = aWhole.Triangles;
      aCase.MaxSegments = aWhole.Segments;
      aCase.MaxParts = aWhole.Parts;
      aCase.IsWritten = true;
      aCases.push_back(aCase);
    }
    Check(aCases);
  }

  //! A refusal logs first "Failed to decode file <path> due to: <message>", or without a
  //! message that the file has no header line, or with a message that begins with ": "
  //! "<path><message>" (why a file without a VRML header line is not read).
  static void CheckMessage(const std::string& theLogged, const std::string& thePath, const std::string& theMessage)
  {
    if (theMessage.rfind(": ", 0) == 0) {
      EXPECT_EQ(theLogged, thePath + theMessage);
      return;
    }
    if (theMessage.empty()) {
      EXPECT_EQ(theLogged.rfind(thePath + ": not VRML", 0), 0u) << theLogged;
      return;
    }
    EXPECT_EQ(theLogged, "Failed to decode file " + thePath + " due to: " + theMessage);
  }

  //! The sanitizers' shadow memory and quarantine (ASan), shadow and history (TSan)
  //! multiply what a read takes: TSan's shadow alone costs five to ten times the memory
  //! the program touches, ASan's about three.
  static long MemoryFactor()
  {
#if defined(__SANITIZE_THREAD__)
    return 6;
#elif defined(__SANITIZE_ADDRESS__)
    return 4;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
    return 6;
#elif __has_feature(address_sanitizer)
    return 4;
#else
    return 1;
#endif
#else
    return 1;
#endif
  }

  const tevra::test::TempFolder myFolder{"tevra-hostile"};
};

std::string WithHeader(const std::string& theBody)
{
  return THE_HEADER + theBody;
}

const size_t THE_MILLION = 1000000;

} // namespace

// A million brackets of each kind: unclosed at the top, and nested statements, end at
// the nesting limit; balanced blocks inside a node that the reader passes over are
// skipped without recursion, and the shape after them is read.
TEST_F(HostileTest, DeepNesting)
{
  const std::string aBox = " Shape { geometry Box { } }\n";
  Check({
    Refused("open_brackets", [] { return WithHeader(Repeat("[", THE_MILLION)); }),
    Refused("open_braces", [] { return WithHeader(Repeat("{", THE_MILLION)); }),
    Refused("open_groups", [] { return WithHeader(Repeat("Group { children [", THE_MILLION)); }),
    Refused("closed_groups",
            [] { return WithHeader(Repeat("Group { children [", THE_MILLION) + Repeat("] }", THE_MILLION)); }),
    // Each level's shape is first tried as a text label, then read again as a child.
    Refused("open_billboards", [aBox] { return WithHeader(Repeat("Billboard { children [" + aBox, THE_MILLION)); }),
    // A label that names a node is read again as a node, for the names: each level passes
    // over the levels inside it once more (a million numbers deep inside), up to the limit.
    Refused("open_named_labels",
            [] { return WithHeader(Repeat("Billboard { children [ Shape { appearance DEF A Appearance { texture ", THE_MILLION)); }),
    Accepted("nested_named_labels", [aBox] {
      const int aLevels = 200;
      return WithHeader(Repeat("Billboard { children [ Shape { appearance DEF A Appearance { texture Billboard { children [ ", aLevels)
                        + "Unknown { values [ " + Repeat("1 ", THE_MILLION) + "] }"
                        + Repeat("] } } geometry Text { } } ] } ", aLevels) + aBox);
    }, 12, 12, 2),
    Accepted("closed_brackets_in_unknown_node", [aBox] {
      return WithHeader("Unknown { field " + Repeat("[", THE_MILLION) + Repeat("]", THE_MILLION) + " }" + aBox);
    }, 12, 12, 1),
    Accepted("closed_mixed_in_unknown_node", [aBox] {
      return WithHeader("Unknown { field " + Repeat("[ {", THE_MILLION / 2) + Repeat("} ]", THE_MILLION / 2) + " }" + aBox);
    }, 12, 12, 1),
    Accepted("groups_in_unknown_node", [aBox] {
      return WithHeader("Unknown { children [ " + Repeat("Group { children [ ", THE_MILLION / 2)
                        + Repeat("] } ", THE_MILLION / 2) + "] }" + aBox);
    }, 12, 12, 1),
  });
}

// Concave faces are cut into ears within a bound of work per corner: a comb of 100 000
// corners in one face, and a face whose corners all lie on a few points, still give one
// triangle per corner beyond two.
TEST_F(HostileTest, ConcaveFaces)
{
  const int aTeeth = 25000;
  Check({
    Accepted("one_face_comb", [=] {
      std::string aPoints;
      std::string anIndex;
      for (int t = 0; t < aTeeth; ++t) {
        const std::string x0 = std::to_string(2 * t);
        const std::string x1 = std::to_string(2 * t + 1);
        aPoints += x0 + " 1 0, " + x0 + " 3 0, " + x1 + " 3 0, " + x1 + " 1 0,\n";
      }
      aPoints += std::to_string(2 * aTeeth) + " 0 0, 0 0 0";
      for (int i = 0; i < 4 * aTeeth + 2; ++i) {
        anIndex += std::to_string(i) + " ";
      }
      return WithHeader("Shape { geometry IndexedFaceSet { coord Coordinate { point [ " + aPoints + " ] } coordIndex [ " + anIndex + "] } }\n");
    }, 4 * aTeeth, 4 * aTeeth, 1),
    Accepted("faces_on_repeated_points", [] {
      return WithHeader("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 1 0, 0 2 0, 1 1 0 ] } coordIndex [ "
                        + Repeat("0 1 2 3 1 3 0 3 2 1 -1 ", 10000) + "] } }\n");
    }, 80000, 80000, 1),
  });
}

// Indices at the ends of the int32 range and past their arrays: only faces whose corners
// all exist give triangles, and nothing is read outside an array.
TEST_F(HostileTest, Indices)
{
  HostileCase aCase = Accepted("indices", [] { return Fixture("indices.wrl"); }, 2, 2, 4);
  aCase.MaxSegments = 2;
  Check({aCase});
}

// Numbers of 10 000 digits and exponents far outside the double range. A point at
// infinity is no point: the face that uses it is left out, the finite one is kept.
TEST_F(HostileTest, Numbers)
{
  const std::string aLong = Repeat("9", 10000);
  const std::string aTiny = "0." + Repeat("0", 9999) + "1";
  const std::string aHuge = "1e" + Repeat("9", 10000);
  Check({
    Accepted("long_numbers", [=] {
      return WithHeader("Transform { translation " + aLong + " " + aTiny + " " + aLong + " scale " + aTiny + " 1 1 children [\n"
                        "Shape { geometry IndexedFaceSet { coord Coordinate { point [ " + aLong + " 0 0, 0 " + aTiny
                        + " 0, 0 0 -" + aLong + ", 1 0 0, 0 1 0, 0 0 1 ] } coordIndex [ 0 1 2 -1 " + aLong + " 0 1 -1 3 4 5 -1 ] } }\n"
                        "Shape { geometry Sphere { radius " + aLong + " } }\n] }\n");
    }, 1, 100000, 2),
    Accepted("far_exponents", [=] {
      return WithHeader("Transform { translation 1e400 -1e400 1e-400 scale " + aHuge + " 1e-99999 1 children [\n"
                        "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 1e309 0 0, 0 -1e309 0, 0 0 " + aHuge
                        + ", 1 0 0, 0 1 0, 0 0 1 ] } coordIndex [ 0 1 2 -1 3 4 5 -1 ] } }\n"
                        "Shape { geometry Cylinder { radius 1e-400 height 1e400 } }\n"
                        "Shape { geometry Box { size " + aHuge + " 1e" + Repeat("9", 30) + " -1e-" + Repeat("9", 30) + " } }\n] }\n");
    }, 1, 100000, 3),
    // surface flags that are no numbers or booleans: read as what they give, written back
    Accepted("odd_surface_flags", [=] {
      return WithHeader("Shape { geometry IndexedFaceSet { solid maybe creaseAngle nan coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }"
                        " coordIndex [ 0 1 2 -1 ] } }\n"
                        "Shape { geometry IndexedFaceSet { creaseAngle " + aHuge + " solid creaseAngle -1e400 coord Coordinate {"
                        " point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 ] } }\n");
    }, 1, 2, 2),
    // a million tokens the lists cannot take, each in its place: only the finite face stays
    Accepted("words_in_lists", [] {
      return WithHeader("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0, "
                        + Repeat("x nan 1e400 ", 333333) + "] } coordIndex [ 0 1 2 -1 " + Repeat("2.5 y 3.0 ", 333333) + "] } }\n");
    }, 1, 1, 1),
  });
}

// Bytes that are no text: NUL inside strings and invalid UTF-8 inside names and strings
// are kept as bytes; a NUL ends a name as any control character does, and inside a name
// or a node type it stops the read like any character no rule accepts.
TEST_F(HostileTest, Bytes)
{
  Check({
    Accepted("nul_in_strings", [] { return Fixture("nul_in_strings.wrl"); }, 36, 36, 2),
    Accepted("invalid_utf8", [] { return Fixture("invalid_utf8_in_strings_and_names.wrl"); }, 13, 100000, 3),
    // A NUL cuts a path short for the system: "image.png\0xxx...png" is not image.png,
    // and its copy beside a written file could not be made.
    Accepted("nul_in_texture_name", [] { return Fixture("nul_in_texture_name.wrl"); }, 24, 24, 2),
    Refused("nul_in_node_type", [] { return WithHeader(std::string("Sh\0ape { geometry Box { } }\n", 28)); }),
    Refused("nul_in_def_name", [] { return WithHeader(std::string("DEF N\0me Shape { geometry Box { } }\n", 36)); }),
  });
}

// Strings that never end: the field loop cannot pass the quote.
TEST_F(HostileTest, UnterminatedStrings)
{
  Check({
    Refused("unterminated_string", [] { return Fixture("unterminated_string.wrl"); }),
    Refused("unterminated_string_at_end", [] { return Fixture("unterminated_string_at_end.wrl"); }),
  });
}

// Names of 10 MB, a USE line of a million words, and escapes in strings: at the end of
// the text an escaped quote leaves the string open, a run of escaped backslashes does not.
TEST_F(HostileTest, NamesAndEscapes)
{
  const std::string aName = Repeat("n", 10 * THE_MILLION);
  const std::string aTexture = "Shape { appearance Appearance { texture ImageTexture { url ";
  Check({
    Accepted("long_def_name", [=] { return WithHeader("DEF " + aName + " Shape { geometry Box { } }\nUSE " + aName + "\n"); },
             24, 24, 1),
    Accepted("long_use_line", [] { return WithHeader("DEF a Shape { geometry Box { } }\nUSE " + Repeat("a ", THE_MILLION) + "\nUSE a\n"); },
             24, 24, 1),
    Accepted("many_escapes", [=] {
      return WithHeader(aTexture + "\"" + Repeat("\\\\\\\"", THE_MILLION) + "\" } } geometry Box { } }\n");
    }, 12, 12, 1),
    // a writer that made each name unique by counting up from 1 took the square of them
    Accepted("one_name_for_many_nodes", [] {
      return WithHeader("DEF S Shape { geometry Box { } }\n" + Repeat("DEF Part Transform { children USE S }\n", 50000));
    }, 600012, 600012, 1),
    Refused("escaped_quote_at_end", [=] { return WithHeader(aTexture + "\"image.png\\\""); }),
    Refused("backslash_at_end", [=] { return WithHeader(aTexture + "\"image.png\\"); }),
  });
}

// Line ends and headers: CR alone ends a line as well as LF does; a header needs its
// line end.
TEST_F(HostileTest, LineEnds)
{
  Check({
    Refused("header_without_line_end", [] { return Fixture("header_without_line_end.wrl"); }, ""),
    Refused("header_without_line_end_body", [] { return Fixture("header_without_line_end_body.wrl"); }, ""),
    // Files that are no VRML are told apart by their start, however long the blanks before it.
    Refused("blanks_only", [] { return Repeat(" \r\n\t", 4 * THE_MILLION); }, ": empty file (blanks only)"),
    Refused("x3d_after_blanks", [] { return "\xEF\xBB\xBF" + Repeat("\n", THE_MILLION) + "#X3D"; }, ": X3D encoding, not read"),
    Refused("x3d_xml_cut", [] { return std::string("<X3"); }, ""),
    Refused("byte_order_mark_only", [] { return std::string("\xEF\xBB"); }, ""),
  });
  // The same scene with CR line ends gives the same model as with LF.
  HostileCase aLF = Accepted("scene_lf", [] { return Fixture("scene.wrl"); }, 1, 100000, 100);
  HostileCase aCR = aLF;
  aCR.Name = "scene_cr";
  aCR.Text = [] {
    std::string aText = Fixture("scene.wrl");
    for (char& aChar : aText) {
      aChar = aChar == '\n' ? '\r' : aChar;
    }
    return aText;
  };
  const hostile::RunResult aReference = hostile::Run(Write(aLF.Name, aLF.Text()), false, true, THE_HANG_SECONDS);
  ASSERT_TRUE(aReference.IsTransferred) << aReference.Failure << aReference.Message;
  aCR.MinTriangles = aCR.MaxTriangles = aReference.Triangles;
  aCR.MaxSegments = aReference.Segments;
  Check({aCR});
}

// A group that holds itself, directly or through another node: the USE that would close
// the cycle is left empty, so transfer and write end and nothing leaks.
TEST_F(HostileTest, SelfReference)
{
  Check({
    Accepted("self_use", [] { return Fixture("self_use.wrl"); }, 0, 0, 0),
    Accepted("use_cycle", [] { return Fixture("use_cycle.wrl"); }, 12, 24, 1),
    Refused("self_use_then_stray_brace", [] { return Fixture("self_use.wrl") + "DEF A Group { }\n}\n"; }),
  });
}

// USE of names that are never defined: each name is warned once, at its first use, so
// many of them, or many uses of one, cost no more than the uses themselves.
TEST_F(HostileTest, UsesOfNamesNeverDefined)
{
  Check({
    Accepted("many_undefined_names", [] {
      std::string aText = THE_HEADER + std::string("Group { children [\n");
      for (std::size_t i = 0; i < 200000; ++i) {
        aText += "USE N" + std::to_string(i) + "\n";
      }
      return aText + "] }\nShape { geometry Box { } }\n";
    }, 12, 12, 1),
    Accepted("one_undefined_name", [] {
      return WithHeader("Group { children [\n" + Repeat("USE Lost\n", THE_MILLION) + "] }\nShape { geometry Box { } }\n");
    }, 12, 12, 1),
  });
}

// Many USE of a large group, through one name and through many, and groups shared at
// every level: telling a USE that closes a cycle from one that does not must not search
// the group again for each of them, and transfer and write keep the sharing. (The models
// are not counted: the counts visit every one of the 10^9 and more placements.)
TEST_F(HostileTest, ManyUsesOfALargeGroup)
{
  HostileCase aOneName = Accepted("one_name", [] {
    return WithHeader("DEF A Group { children [ " + Repeat("Group { } ", 50000) + "] }\nGroup { children [\n"
                      + Repeat("USE A\n", 80000) + "] }\n");
  }, 0, 0, 0);
  HostileCase aManyNames = Accepted("many_names", [] {
    std::string aText = WithHeader("DEF B Group { children [ " + Repeat("Group { } ", 50000) + "] }\n");
    std::string aUses = "Group { children [\n";
    for (int anIndex = 0; anIndex < 15000; ++anIndex) {
      aText += "DEF N" + std::to_string(anIndex) + " Group { children [\nUSE B\n] }\n";
      aUses += "USE N" + std::to_string(anIndex) + "\n";
    }
    return aText + aUses + "] }\n";
  }, 0, 0, 0);
  // 40 levels, each using the one below twice: 2^40 boxes as placed, 41 groups as read.
  HostileCase aDoubling = Accepted("doubling_levels", [] {
    std::string aText = WithHeader("DEF L0 Shape { geometry Box { } }\n");
    for (int aLevel = 1; aLevel <= 40; ++aLevel) {
      const std::string aBelow = "USE L" + std::to_string(aLevel - 1) + "\n";
      aText += "DEF L" + std::to_string(aLevel) + " Group { children [\n" + aBelow + aBelow + "] }\n";
    }
    return aText;
  }, 0, 0, 0);
  aOneName.IsCounted = aManyNames.IsCounted = aDoubling.IsCounted = false;
  Check({aOneName, aManyNames, aDoubling});
}

// PROTO instances that expand for ever or exponentially: a PROTO that instantiates
// itself, directly or through another, ends at the expansion depth; 40 levels of PROTOs
// each instantiating the one below twice (2^40 shapes) end at the bound of expanded
// nodes, and a value that doubles at every level at the bound of expanded text. Each
// ends with a clean refusal after a fraction of a second (the guard below leaves room
// for the sanitizers) and in bounded memory. The same shapes written out as instances
// of one PROTO are read.
TEST_F(HostileTest, ProtoExpansion)
{
  auto aLevels = [](const std::string& theFirst, const std::string& theLevel) {
    std::string aText = WithHeader(theFirst);
    for (int aLevel = 1; aLevel <= 40; ++aLevel) {
      std::string aDeclaration = theLevel;
      for (std::size_t aMark; (aMark = aDeclaration.find('@')) != std::string::npos;) {
        aDeclaration.replace(aMark, 1, std::to_string(aLevel));
      }
      for (std::size_t aMark; (aMark = aDeclaration.find('%')) != std::string::npos;) {
        aDeclaration.replace(aMark, 1, std::to_string(aLevel - 1));
      }
      aText += aDeclaration;
    }
    return aText;
  };
  std::vector<HostileCase> aCases = {
    Refused("self_instantiating", [] { return WithHeader("PROTO A [ ] { Group { children A { } } }\nA { }\n"); }),
    Refused("mutually_instantiating",
            [] { return WithHeader("PROTO A [ ] { B { } }\nPROTO B [ ] { Transform { children A { } } }\nA { }\n"); }),
    Refused("nested_doubling", [aLevels] {
      return aLevels("PROTO L0 [ ] { Shape { geometry Box { } } }\n", "PROTO L@ [ ] { Group { children [ L% { } L% { } ] } }\n")
             + "L40 { }\n";
    }),
    Refused("doubling_value", [aLevels] {
      return aLevels("PROTO T0 [ field MFString s [ ] ] { WorldInfo { info IS s } }\n",
                     "PROTO T@ [ field MFString s [ ] ] { T% { s [ IS s IS s ] } }\n")
             + "T40 { s [ \"0123456789\" ] }\n";
    }),
    Accepted("many_instances", [] {
      return WithHeader("PROTO P [ field SFVec3f s 1 1 1 ] { Shape { geometry Box { size IS s } } }\n" + Repeat("P { s 1 2 3 }\n", 20000));
    }, 240000, 240000, 20000, false),
  };
  for (HostileCase& aCase : aCases) {
    aCase.HangSeconds = 20;
  }
  Check(aCases);
}

// What a read warns about, in numbers no file means: each is counted, never logged or
// looked up one by one, so the read stays as fast as passing the text over; on one
// thread and through the parallel reader (the files are larger than its parts).
TEST_F(HostileTest, Warnings)
{
  const std::string aBox = "Shape { geometry Box { } }\n";
  const std::string aDropping = "geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 -1 0 1 9 ] }\n";
  std::vector<HostileCase> aCases = {
    Accepted("million_unknown_fields", [&] { return WithHeader("Shape { geometry Box { " + Repeat("sise 1 ", 1000000) + "} }\n"); },
             12, 12, 1, false),
    Accepted("million_short_values", [&] {
      return WithHeader("Transform { " + Repeat("translation 1 2 ", 1000000) + "children [ " + aBox + " ] }\n");
    }, 12, 12, 1, false),
    Accepted("million_routes", [&] { return WithHeader(aBox + Repeat("ROUTE A.b TO C.d\n", 1000000)); }, 12, 12, 1, false),
    Accepted("routes_between_fields", [&] {
      return WithHeader("Transform { children [ " + aBox + " ]\n" + Repeat("ROUTE A.b TO C.d\n", 500000) + "}\n");
    }, 12, 12, 1, false),
    Accepted("million_lights", [&] { return WithHeader(Repeat("DirectionalLight { }\n", 1000000) + aBox); }, 12, 12, 1, false),
    Accepted("unknown_nodes_among_shapes", [&] { return WithHeader(Repeat("Gadget { x 1 }\n" + aBox, 100000)); },
             1200000, 1200000, 100000, false),
    Accepted("megabyte_field_name", [&] { return WithHeader("Shape { geometry Box { s" + std::string(1 << 20, 'e') + "_changed 1 } }\n"); },
             12, 12, 1, false),
    Accepted("set_prefixes", [&] { return WithHeader("Shape { geometry Box { " + Repeat("set_", 250000) + "size 1 } }\n"); }, 12, 12,
             1, false),
    // every geometry drops an index: each is noted where it stands, the first alone is placed
    Accepted("dropping_face_sets", [&] { return WithHeader(Repeat("Shape { " + aDropping + "}\n", 100000)); }, 100000, 100000, 100000,
             false),
    // geometry read and then replaced by the next: the notes of those left out go
    Accepted("replaced_geometry", [&] { return WithHeader("Shape {\n" + Repeat(aDropping, 200000) + "}\n"); }, 1, 1, 1, false),
    Accepted("million_unconverted_fields", [&] {
      return WithHeader("Shape { appearance Appearance { texture ImageTexture { " + Repeat("repeatS FALSE creaseAngle ", 1000000)
                        + "} } geometry Box { } }\n");
    }, 12, 12, 1, false),
    // colours per polyline at the ends of the int32 range, one polyline in two: each is
    // counted once, none is read, the set keeps its lines without colours
    Accepted("line_colors_outside", [&] {
      return WithHeader("Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0, 1 0 0 ] } colorPerVertex FALSE "
                        "color Color { color [ 1 0 0 ] } coordIndex [ " + Repeat("0 1 -1 ", 500000) + "] colorIndex [ "
                        + Repeat("0 2147483647 -2147483648 ", 166667) + "] } }\n");
    }, 0, 0, 1, false),
  };
  aCases.back().MaxSegments = 500000;
  for (HostileCase& aCase : aCases) {
    aCase.HangSeconds = 20;
  }
  Check(aCases);
}

// A real file cut at every tenth of its length: each piece is read as far as it goes
// or refused cleanly, and never gives more than the whole file.
TEST_F(HostileTest, Truncation)
{
  std::vector<std::string> aFiles = {std::string(TEVRA_FIXTURES_DIR) + "/hostile/scene.wrl"};
  const std::string aCorpusFile = std::string(TEVRA_CORPUS_DIR) + "/github/castle-engine+demo-models/vrml_2/teapot.wrl";
  if (access(aCorpusFile.c_str(), R_OK) == 0) {
    aFiles.push_back(aCorpusFile);
  }
  for (const std::string& aFile : aFiles) {
    SCOPED_TRACE(aFile);
    CheckCuts(aFile, "cut_");
  }
}

// Files that inline one another, a chain of files each inlining the next twice, and
// grids and extrusions that ask for far more points than their text holds: each ends
// within its time and memory, with the rest of the scene kept and a warning for what
// was refused.
TEST_F(HostileTest, InlinesAndHugeGeometry)
{
  const std::string aBox = "Shape { geometry Box { } }\n";
  myFolder.Write("cycle_b.wrl", WithHeader(aBox + "Inline { url \"inline_cycle.wrl\" }\n"));
  HostileCase aCycle = Accepted("inline_cycle", [aBox] {
    return WithHeader(aBox + "Inline { url \"cycle_b.wrl\" }\nInline { url \"./inline_cycle.wrl\" }\n");
  }, 24, 24, 2);
  // 200 files, each inlining the next twice: read once each, cut at the depth limit, and
  // 2^32 boxes as placed (so the model is not counted placement by placement).
  const int aFiles = 200;
  const auto aBomb = [aBox](int theNext) {
    const std::string anInline = "Inline { url \"bomb_" + std::to_string(theNext) + ".wrl\" }\n";
    return WithHeader(aBox + "Group { children [\n" + anInline + anInline + "] }\n");
  };
  for (int i = 1; i < aFiles; ++i) {
    myFolder.Write("bomb_" + std::to_string(i) + ".wrl", aBomb(i + 1));
  }
  HostileCase aDepthBomb = Accepted("inline_depth_bomb", [aBomb] { return aBomb(1); }, 0, 0, 0);
  aDepthBomb.IsCounted = false;
  // 2^31 grid points from four heights; 3000 by 3000 extrusion points from 6000 pairs.
  HostileCase aHugeGrid = Accepted("huge_elevation_grid", [aBox] {
    return WithHeader("Shape { geometry ElevationGrid { xDimension 65536\nzDimension 32769\nheight [ 1 2 3 4 ] } }\n" + aBox);
  }, 12, 12, 2);
  HostileCase aHugeExtrusion = Accepted("huge_extrusion", [aBox] {
    std::string aSpine = "spine [";
    std::string aSection = "crossSection [";
    for (int i = 0; i < 3000; ++i) {
      aSpine += " 0 " + std::to_string(i) + " 0,";
      aSection += " " + std::to_string(i) + " 1,";
    }
    return WithHeader("Shape { geometry Extrusion { " + aSpine + " ] " + aSection + " ] } }\n" + aBox);
  }, 12, 12, 2);
  // A grid as large as its heights: a million points, two million triangles.
  HostileCase aLargeGrid = Accepted("large_elevation_grid", [] {
    return WithHeader("Shape { geometry ElevationGrid { xDimension 1000\nzDimension 1000\nheight [ " + Repeat("1 2 ", 500000) + "] } }\n");
  }, 1996002, 1996002, 1, false);
  aLargeGrid.MaxMemoryMB = 512;
  Check({aCycle, aDepthBomb, aHugeGrid, aHugeExtrusion, aLargeGrid});
}

// Text that asks for far more glyphs than a Text draws (a 1 MB string, 100 000 strings),
// a size near the largest number, no bound on the extent, and a length for each of a
// million lines that are not there: each ends within its time and memory, the text that
// is too large drawing nothing (with a warning), the rest of the scene kept.
TEST_F(HostileTest, Text)
{
  const std::string aBox = "Shape { geometry Box { } }\n";
  const auto aText = [aBox](const std::string& theFields) { return WithHeader("Shape { geometry Text { " + theFields + " } }\n" + aBox); };
  HostileCase aLongString = Accepted("text_1mb_string", [aText] { return aText("string \"" + std::string(THE_MILLION, 'a') + "\""); }, 12, 12, 2, false);
  HostileCase aManyStrings = Accepted("text_100000_strings", [aText] { return aText("string [ " + Repeat("\"a\" ", 100000) + "]"); }, 12, 12, 2, false);
  HostileCase aHugeSize = Accepted("text_size_1e30", [aText] { return aText("string \"Big\" fontStyle FontStyle { size 1e30 }"); }, 13, 100000, 2);
  HostileCase aNoBound = Accepted("text_max_extent_0", [aText] { return aText("string [ \"HH\" \"H\" ] maxExtent 0"); }, 13, 100000, 2);
  HostileCase aLengths = Accepted("text_million_lengths", [aText] { return aText("string \"HH\" length [ " + Repeat("1 ", THE_MILLION) + "]"); }, 13, 100000, 2);
  // Just under the bound on glyphs: drawn, within the same memory.
  HostileCase aLargest = Accepted("text_largest", [aText] { return aText("string [ " + Repeat("\"abcdefgh\" ", 4000) + "]"); }, 100000, 4000000, 2, false);
  Check({aLongString, aManyStrings, aHugeSize, aNoBound, aLengths, aLargest});
}

// EXTERNPROTOs that name their own file, two files that name each other, and a chain of
// files whose PROTO doubles the instances of the next: the cycles are refused with the
// rest kept, the chain ends at the bounds of inlining and expansion.
TEST_F(HostileTest, ExternProtoCyclesAndChains)
{
  const std::string aBox = "Shape { geometry Box { } }\n";
  const HostileCase aSelf = Accepted("extern_self", [aBox] {
    return WithHeader("EXTERNPROTO S [ ] \"extern_self.wrl#S\"\nEXTERNPROTO T [ ] \"extern_self.wrl\"\nS { }\nT { }\n" + aBox);
  }, 12, 12, 1);
  myFolder.Write("extern_b.wrl", WithHeader("EXTERNPROTO X [ ] \"extern_mutual.wrl#X\"\nPROTO Y [ ] { X { } }\nY { }\n"));
  const HostileCase aMutual = Accepted("extern_mutual", [aBox] {
    return WithHeader("EXTERNPROTO X [ ] [ \"extern_b.wrl#X\" \"extern_b.wrl\" ]\nX { }\n" + aBox);
  }, 12, 12, 1);
  const int aFiles = 60;
  const auto aLink = [](int theNext) {
    return WithHeader("EXTERNPROTO N [ ] \"extern_chain_" + std::to_string(theNext) + ".wrl\"\nPROTO D [ ] { Group { children [ N { } N { } ] } }\n");
  };
  for (int i = 1; i < aFiles; ++i) {
    myFolder.Write("extern_chain_" + std::to_string(i) + ".wrl", aLink(i + 1));
  }
  myFolder.Write("extern_chain_" + std::to_string(aFiles) + ".wrl", WithHeader("PROTO D [ ] { " + aBox + " }\n"));
  HostileCase aChain = Accepted("extern_chain", [] {
    return WithHeader("EXTERNPROTO N [ ] \"extern_chain_1.wrl#D\"\nN { }\n");
  }, 0, 0, 0);
  aChain.Outcome = Expect::Either;
  aChain.Message = THE_INVALID;
  aChain.IsCounted = false;
  Check({aSelf, aMutual, aChain});
}

namespace {

std::string WithV1Header(const std::string& theBody)
{
  return "#VRML V1.0 ascii\n" + theBody;
}

} // namespace

// The VRML 1.0 reader on the same kinds of file: nesting past the limit, blocks the
// reader passes over, indices and ranges outside their lists, masks and enumerations
// that never close, cycles through USE and through inlined files, and groups that
// double level by level.
TEST_F(HostileTest, Version1)
{
  const std::string aCube = " Separator { Cube { } }\n";
  // A VRML 1.0 file inlining itself and a VRML 2.0 file that inlines it back.
  myFolder.Write("v1_cycle_b.wrl", WithHeader("Shape { geometry Box { } }\nInline { url \"v1_inline_cycle.wrl\" }\n"));
  const HostileCase anInlineCycle = Accepted("v1_inline_cycle", [aCube] {
    return WithV1Header(aCube + "WWWInline { name \"v1_cycle_b.wrl\" }\nWWWInline { name \"./v1_inline_cycle.wrl\" }\n");
  }, 24, 24, 2);
  HostileCase anIndices = Accepted("v1_indices", [] { return Fixture("v1_indices.wrl"); }, 16, 16, 10);
  anIndices.MaxSegments = 2;
  // Separators in the same state share their scene nodes: 2^40 cubes as placed, 41
  // groups as read (not counted: the counts visit every placement).
  HostileCase aShared = Accepted("v1_doubling_separators", [] {
    std::string aText = WithV1Header("DEF L0 Separator { Cube { } }\n");
    for (int aLevel = 1; aLevel <= 40; ++aLevel) {
      const std::string aBelow = "USE L" + std::to_string(aLevel - 1) + "\n";
      aText += "DEF L" + std::to_string(aLevel) + " Separator {\n" + aBelow + aBelow + "}\n";
    }
    return aText;
  }, 0, 0, 0);
  aShared.IsCounted = false;
  Check({
    Refused("v1_open_separators", [] { return WithV1Header(Repeat("Separator { ", THE_MILLION)); }),
    Refused("v1_closed_separators", [] { return WithV1Header(Repeat("Separator { ", THE_MILLION) + Repeat("} ", THE_MILLION)); }),
    Refused("v1_open_braces", [] { return WithV1Header(Repeat("{", THE_MILLION)); }),
    Accepted("v1_brackets_in_unknown_node", [aCube] {
      return WithV1Header("Unknown { field " + Repeat("[ {", THE_MILLION / 2) + Repeat("} ]", THE_MILLION / 2) + " }" + aCube);
    }, 12, 12, 1),
    anIndices,
    // every face set drops an index: each is noted where it stands, the first alone is placed
    Accepted("v1_dropping_face_sets", [] {
      return WithV1Header("Separator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                          + Repeat("IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 1, 9 ] }\n", 100000) + "}\n");
    }, 100000, 100000, 100000, false),
    Refused("v1_unclosed_mask", [] { return WithV1Header("Separator { Cone { parts (SIDES | BOTTOM\n"); }),
    Refused("v1_enumeration_stall", [] { return WithV1Header("Separator { MaterialBinding { value} Cube { } }\n"); }),
    Accepted("v1_self_use", [] { return WithV1Header("DEF A Separator { Cube { }\nUSE A\n}\nDEF B Group {\nUSE C\n}\nDEF C Group {\nUSE B\n}\n"); },
             12, 12, 1),
    Refused("v1_cycle_then_error", [] { return WithV1Header("Separator { DEF A Separator {\nUSE A\n}\nDEF A Cube { }\n}\n}\n"); }),
    anInlineCycle,
    aShared,
    Refused("v1_doubling_groups", [] {
      std::string aText = WithV1Header("DEF L0 Group { Cube { } Translation { translation 1 0 0 } }\n");
      for (int aLevel = 1; aLevel <= 40; ++aLevel) {
        const std::string aBelow = "USE L" + std::to_string(aLevel - 1) + "\n";
        aText += "DEF L" + std::to_string(aLevel) + " Group {\n" + aBelow + aBelow + "}\n";
      }
      return aText;
    }),
  });

  // The fixture with every node, cut at every tenth of its length.
  CheckCuts(std::string(TEVRA_FIXTURES_DIR) + "/vrml1/scene.wrl", "v1_cut_");
}
